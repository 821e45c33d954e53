#pragma once

#include "framework/controls/Control.h"
#include "framework/controls/Menu.h"

/// Chooses a state from a list; an item's id is its state. The list is drawn on the panel, in the layout's colours and
/// with fonts that have the items' glyphs, which a native menu would not be.
class CPopup_X : public cControl_X
{
public:
    explicit CPopup_X(CStandardGUI_X* gui);

    void FinishCreateSelf() override { RequireParam(); }
    void ReadFromXMLSelf(const kvXML::CXMLElement* element, cALGORITHM*) override;
    bool GetValueWinText(std::string* text) override;
    bool CanEnterText() override { return false; }
    long TranslateController(double state, std::string& text) override;
    bool IsPointInsideSelf(const PixelPoint& point, KCEventData* event) const override;

    BUFFER_HEADER* MouseDownSelf(KCEventData* event, KURect<double>* travel, bool& track) override;
    BUFFER_HEADER* MouseDragSelf(KCEventData*, double, double, KURect<double>*) override { return nullptr; }
    BUFFER_HEADER* MouseUpSelf(KCEventData* event) override;
    BUFFER_HEADER* KeySelf(KCEventData* event, bool& handled) override;
    BUFFER_HEADER* MouseWheelSelf(KCEventData* event, double across, double up, KURect<double>* travel) override;
    BUFFER_HEADER* MouseOverSelf(KCEventData* event, bool over, bool* cursorChanged) override;

    void DrawOpen(CGraphicManagerAbs& graphics) override;
    BUFFER_HEADER* Close(bool accept) override;

    /// Items appended to `GetMenu` afterwards show at the next idle call.
    virtual void ClearPopupItems();

    /// Lays out the rows of the list: the items, or without any the value text of each state.
    virtual long CreatePopUpMenu();

    /// Opens the list.
    virtual BUFFER_HEADER* ActivatePopUpMenu();

    KCMenuEx& GetMenu() { return m_menu; }
    KCMenuData* getMenuData() { return m_menu.GetMenuData(); }

private:
    struct Row
    {
        short state;
        KCStaticText text;
    };

    short GetChosenState() const;
    PixelRect RowRect(size_t row) const;
    std::optional<size_t> RowAt(const PixelPoint& point) const;
    void PointAt(size_t row);
    BUFFER_HEADER* ChoosePointed();

    KCMenuEx m_menu;

    KCStaticText m_rowStyle;
    int m_rowHeight = 0;
    int m_radius = 4;
    KCRGBAColor m_background{32, 32, 32};
    KCRGBAColor m_border{96, 96, 96};
    KCRGBAColor m_highlight{Opaque, Opaque, Opaque, 32};

    /// While it is open.
    std::vector<Row> m_rows;
    size_t m_pointedRow = 0;
    PixelRect m_listRect;
    bool m_justOpened = false;
};
