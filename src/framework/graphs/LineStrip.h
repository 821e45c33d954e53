#pragma once

#include "framework/drawing/Shapes.h"
#include "framework/graphs/GraphData.h"

#include <optional>

/// A smooth, anti-aliased line from left to right, and optionally the area between it and a level.
class KCDrawGraph_LineStrip : public KCGraphData
{
public:
    std::unique_ptr<KCGraphData> Clone() const override { return std::make_unique<KCDrawGraph_LineStrip>(*this); }
    void DrawSelf() override;
    void SetDrawableRect(const PixelRect& rect) override;

    /// What the element leaves out stays as it is.
    void ReadFromXML(const kvXML::CXMLElement* element) override;
    kvXML::CXMLElement* WriteToXML(kvXML::CXMLElement* parent) const override;

    void SetLineColor(const KCRGBAColor& colour) { m_lineColour = colour; }

    /// Points and level are measured from the top left corner of the drawable rectangle.
    /// Answers the part of the panel that looks different now.
    PixelRect SetPoints(std::vector<CurvePoint> points, double level);

private:
    PixelRect FindChangedArea(const std::vector<CurvePoint>& points) const;

    KCRGBAColor m_lineColour{Opaque, Opaque, Opaque};
    std::optional<KCRGBAColor> m_fillColour;
    double m_thickness = 1;
    std::vector<CurvePoint> m_points;
    double m_level = 0;
    Mask m_line;
    Mask m_fill;
};
