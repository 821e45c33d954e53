#include "framework/graphs/LineStrip.h"

#include "framework/drawing/GraphicManager.h"
#include "framework/drawing/LayoutValues.h"

#include <cmath>

namespace
{

constexpr double ThickestLine = 64;

/// A point shapes the curve as far as its second neighbour on either side.
constexpr size_t Reach = 2;

PixelRect PixelOf(const CurvePoint& point)
{
    return MakeRect(std::lround(point.h), std::lround(point.v), 1, 1);
}

} // namespace

void KCDrawGraph_LineStrip::DrawSelf()
{
    if (!m_graphics)
        return;

    const PixelRect& rect = GetDrawableRect();
    if (NeedRefresh())
    {
        const std::vector<CurvePoint> curve = SmoothCurve(m_points);
        m_line = Mask(SizeOf(rect));
        StrokeCurve(m_line, curve, m_thickness);
        m_fill = m_fillColour ? Mask(SizeOf(rect)) : Mask();
        FillToLevel(m_fill, curve, m_level);
        ClearRefresh();
    }

    const Canvas canvas = m_graphics->GetCanvas();
    if (m_fillColour)
        canvas.Fill(m_fill, rect.TopLeft(), Faded(*m_fillColour, GetOpacity()));
    canvas.Fill(m_line, rect.TopLeft(), Faded(m_lineColour, GetOpacity()));
}

void KCDrawGraph_LineStrip::SetDrawableRect(const PixelRect& rect)
{
    KCGraphData::SetDrawableRect(rect);
    SetRefresh();
}

void KCDrawGraph_LineStrip::ReadFromXML(const kvXML::CXMLElement* element)
{
    KCGraphData::ReadFromXML(element);

    // A parameter list describes a line in child elements, a layout in attributes.
    if (const kvXML::CXMLElement* colour = element->FindChild("LineColor"))
    {
        const auto component = [colour](std::string_view name) {
            return static_cast<uint8_t>(ReadInteger(*colour, name));
        };
        m_lineColour = {component("Red"), component("Green"), component("Blue")};
    }
    m_thickness = element->GetChildNumber("LineThickness").value_or(m_thickness);

    m_lineColour = ReadColour(*element, "Color").value_or(m_lineColour);
    if (const std::optional<KCRGBAColor> fill = ReadColour(*element, "Fill"))
        m_fillColour = fill;
    element->GetAttrib("Thickness", m_thickness);
    m_thickness = std::clamp(m_thickness, 0.0, ThickestLine);
    SetRefresh();
}

kvXML::CXMLElement* KCDrawGraph_LineStrip::WriteToXML(kvXML::CXMLElement* parent) const
{
    kvXML::CXMLElement* element = KCGraphData::WriteToXML(parent);
    WriteColour(*element, "Color", m_lineColour);
    element->SetAttrib("Thickness", m_thickness);
    if (m_fillColour)
        WriteColour(*element, "Fill", *m_fillColour);
    return element;
}

PixelRect KCDrawGraph_LineStrip::SetPoints(std::vector<CurvePoint> points, double level)
{
    const bool comparable = points.size() == m_points.size() && level == m_level;
    const PixelRect changed = comparable ? FindChangedArea(points) : GetDrawableRect();
    m_points = std::move(points);
    m_level = level;
    SetRefresh(changed);
    return changed;
}

PixelRect KCDrawGraph_LineStrip::FindChangedArea(const std::vector<CurvePoint>& points) const
{
    PixelRect area;
    for (size_t index = 0; index < points.size(); ++index)
    {
        if (points[index] == m_points[index])
            continue;
        area = Enclosure(area, PixelOf(m_points[index]));
        for (size_t other = index - std::min(index, Reach); other <= index + Reach && other < points.size(); ++other)
            area = Enclosure(area, PixelOf(points[other]));
    }
    if (area.IsEmpty())
        return area;

    const PixelRect& rect = GetDrawableRect();
    return Intersection(Moved(Grown(area, static_cast<int>(m_thickness) + 2), rect.left, rect.top), rect);
}
