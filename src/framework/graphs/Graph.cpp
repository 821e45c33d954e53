#include "framework/graphs/Graph.h"

#include "framework/drawing/LayoutValues.h"
#include "framework/graphs/LineStrip.h"
#include "framework/gui/StandardGUI.h"

#include <map>

namespace
{

std::unique_ptr<KCGraphData> CreatePrimitive(const std::string& type, cALGORITHM& algorithm)
{
    std::map<std::string, KCGraphData* (*)()> factories{
        {"DrawLineStrip", []() -> KCGraphData* { return new KCDrawGraph_LineStrip; }}};
    algorithm.PrepareDrawClassFactoryMapSelf(factories);

    const auto factory = factories.find(type);
    std::unique_ptr<KCGraphData> primitive(factory == factories.end() ? nullptr : factory->second());
    if (!primitive)
        throw LayoutError("Unknown draw class", type);
    return primitive;
}

} // namespace

KCGraph::KCGraph(CStandardGUI_X* gui) : cControl_X(gui)
{
    SetFlag(Flag::ReadOnly);
}

void KCGraph::ReadFromXMLSelf(const kvXML::CXMLElement* element, cALGORITHM* algorithm)
{
    RequireParam();
    const std::string_view scale = ReadText(RequireChild(*element, "Axes"), "Vertical");
    m_verticalScale = &RequireNamedParam(scale);

    // What the layout says of the primitive overrides what the parameter does.
    const kvXML::CXMLElement* general = GetLead().GetParam().GetDrawClass();
    const kvXML::CXMLElement& own =
        general && !element->FindChild("DrawClass") ? *general : RequireChild(*element, "DrawClass");
    m_primitive = CreatePrimitive(std::string(ReadText(own, "Type")), *algorithm);
    if (general)
        m_primitive->ReadFromXML(general);
    m_primitive->ReadFromXML(&own);
}

kvXML::CXMLElement* KCGraph::WriteToXMLSelf(kvXML::CXMLElement* parent, cALGORITHM*) const
{
    parent->AddChild("Axes").SetAttrib("Vertical", m_verticalScale->GetName());
    m_primitive->WriteToXML(parent);
    return parent;
}

void KCGraph::FinishCreateSelf()
{
    m_primitive->FinishCreate(GetGUI()->GetGM());
    FollowBounds();
}

void KCGraph::Move(int across, int down)
{
    cControl_X::Move(across, down);
    FollowBounds();
}

void KCGraph::Resize(int width, int height)
{
    cControl_X::Resize(width, height);
    FollowBounds();
}

void KCGraph::FollowBounds()
{
    m_primitive->SetDrawableRect(GetBounds());
    SetBoundsRect(GetBounds());
}

void KCGraph::RequestGraphicRefresh()
{
    auto* line = dynamic_cast<KCDrawGraph_LineStrip*>(m_primitive.get());
    if (!line)
        return SetRefresh();

    const double width = GetBounds().Width() / GetLead().GetLastState();
    const double height = static_cast<double>(GetBounds().Height()) / std::max(1L, m_verticalScale->GetNumStates() - 1);
    const auto fromTop = [&](double state) { return GetBounds().Height() - state * height; };

    std::vector<CurvePoint> points;
    for (const PixelPoint& point : GetLead().GetParam().GetGraph(GetSetup()))
        points.emplace_back(point.h * width, fromTop(point.v));
    SetRefresh(line->SetPoints(std::move(points), fromTop(m_verticalScale->RealWorldToState(0))));
}

void KCGraph::DrawSelf(CGraphicManagerAbs& graphics)
{
    EraseBG(graphics);
    DrawDependents(graphics);
}

void KCGraph::DrawDependents(CGraphicManagerAbs&)
{
    m_primitive->SetOpacity(GetOpacity());
    m_primitive->Draw();
}

void KCZoomVerticesGraph::RequestGraphicRefresh()
{
    KCGraph::RequestGraphicRefresh();
    SetRefresh();
}
