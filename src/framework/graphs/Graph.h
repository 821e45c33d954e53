#pragma once

#include "framework/controls/Control.h"
#include "framework/graphs/GraphData.h"
#include "framework/graphs/MarkerHome.h"

/// Shows the points of its parameter as a curve, and is the home of the markers on it. A point's horizontal coordinate
/// is a state of that parameter, and its vertical one a state of the parameter that the layout names for that axis.
class KCGraph : public cControl_X, public KCMarkerHome
{
public:
    explicit KCGraph(CStandardGUI_X* gui);

    void FinishCreateSelf() override;
    kvXML::CXMLElement* WriteToXMLSelf(kvXML::CXMLElement* parent, cALGORITHM*) const override;
    void ReadFromXMLSelf(const kvXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void Move(int across, int down) override;
    void Resize(int width, int height) override;
    bool DoYouIntersectSelf(const PixelRect&, KCEventData*) const override { return false; }
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    void UpdatePointerSelf(unsigned long) override { RequestGraphicRefresh(); }

    /// Takes the parameter's points again, and refreshes what they have changed.
    void RequestGraphicRefresh() override;

    virtual void DrawDependents(CGraphicManagerAbs& graphics);
    virtual void EraseBG(CGraphicManagerAbs& graphics) { cControl_X::DrawSelf(graphics); }

private:
    void FollowBounds();

    const sCONTROL_PARAM* m_verticalScale = nullptr;
    std::shared_ptr<KCGraphData> m_primitive;
};

class KCZoomVerticesGraph : public KCGraph
{
public:
    using KCGraph::KCGraph;

    void RequestGraphicRefresh() override;
};
