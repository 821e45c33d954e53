#pragma once

// The primitives beside the line strip. No layout names them, and only the rectangle draws: the others hold their data
// for a plug-in that derives its own from them.

#include "framework/drawing/GraphicManager.h"
#include "framework/drawing/Image.h"
#include "framework/graphs/LineStrip.h"

class KCLinePattern
{
public:
    virtual ~KCLinePattern() = default;

    /// In pixels. A line without gaps is solid.
    uint32_t dash = 1;
    uint32_t gap = 0;
};

class KCDrawGraph_ColorRect : public KCGraphData
{
public:
    std::unique_ptr<KCGraphData> Clone() const override { return std::make_unique<KCDrawGraph_ColorRect>(*this); }

    void DrawSelf() override
    {
        if (m_graphics)
            m_graphics->GetCanvas().Fill(GetDrawableRect(), Faded(m_fillColour, GetOpacity()));
    }

    const KCRGBAColor& GetFillColor() const { return m_fillColour; }
    void SetFillColor(const KCRGBAColor& colour) { m_fillColour = colour; }

private:
    KCRGBAColor m_fillColour;
};

class KCDrawGraph_Polygon : public KCGraphData
{
public:
    struct sPointDescription
    {
        PixelPoint position;
        KCRGBAColor colour;
    };

    explicit KCDrawGraph_Polygon(size_t pointCount = 0) : m_points(pointCount) {}

    std::unique_ptr<KCGraphData> Clone() const override { return std::make_unique<KCDrawGraph_Polygon>(*this); }

    sPointDescription& GetPoint(size_t index) { return m_points.at(index); }
    KCRGBAColor& GetOutlineColor() { return m_outlineColour; }

private:
    std::vector<sPointDescription> m_points;
    KCRGBAColor m_outlineColour;
};

class KCDrawGraph_SurroundScope : public KCDrawGraph_LineStrip
{
public:
    std::unique_ptr<KCGraphData> Clone() const override { return std::make_unique<KCDrawGraph_SurroundScope>(*this); }
};

class KCDrawGraph_Text : public KCGraphData
{
public:
    std::unique_ptr<KCGraphData> Clone() const override { return std::make_unique<KCDrawGraph_Text>(*this); }

    std::vector<std::wstring> texts;
};

class KCDrawGraph_ClippedTexture : public KCGraphData
{
public:
    std::unique_ptr<KCGraphData> Clone() const override { return std::make_unique<KCDrawGraph_ClippedTexture>(*this); }

    CKVImage texture;
};

class KCDrawGraph_GradientPipe : public KCGraphData
{
public:
    std::unique_ptr<KCGraphData> Clone() const override { return std::make_unique<KCDrawGraph_GradientPipe>(*this); }

    /// How many stops have both a position and a colour.
    size_t size() const { return std::min(positions.size(), colours.size()); }

    std::vector<float> positions;
    std::vector<KCRGBAColor> colours;
};

class KCDrawGraph_LineSeries : public KCGraphData
{
public:
    struct sLineDescription
    {
        PixelPoint from;
        PixelPoint to;
        KCRGBAColor colour;
        KCLinePattern pattern;
    };

    explicit KCDrawGraph_LineSeries(size_t lineCount = 0) : m_lines(lineCount) {}

    std::unique_ptr<KCGraphData> Clone() const override { return std::make_unique<KCDrawGraph_LineSeries>(*this); }

    sLineDescription& GetLine(size_t index) { return m_lines.at(index); }

private:
    std::vector<sLineDescription> m_lines;
};
