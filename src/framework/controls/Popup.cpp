#include "framework/controls/Popup.h"

#include "base/TextConversion.h"
#include "framework/drawing/LayoutValues.h"
#include "framework/drawing/Shapes.h"
#include "framework/gui/StandardGUI.h"

#include <cmath>

namespace
{

/// Between the list and the control, and between the list's edge and its rows.
constexpr int Gap = 3;

/// A parameter with more states than this is not one to choose from a list.
constexpr long MostRows = 128;

void FillRounded(const Canvas& canvas, const PixelRect& rect, int radius, const KCRGBAColor& colour)
{
    canvas.Fill(RoundedRectMask(SizeOf(rect), std::max(0, radius)), rect.TopLeft(), colour);
}

/// Below the control where there is room, else above it, and within the panel in any case.
PixelRect PlaceList(const PixelPoint& size, const PixelRect& control, const PixelRect& panel)
{
    const int below = control.bottom + Gap;
    const int top = below + size.v <= panel.bottom ? below : control.top - Gap - size.v;
    const int left = std::min(CentreOf(control).h - size.h / 2, panel.right - size.h);
    return MakeRect(std::max<int>(left, panel.left), std::max<int>(top, panel.top), size.h, size.v);
}

} // namespace

CPopup_X::CPopup_X(CStandardGUI_X* gui) : cControl_X(gui), m_rowStyle(*gui->GetGM()) {}

void CPopup_X::ReadFromXMLSelf(const kvXML::CXMLElement* element, cALGORITHM*)
{
    short state = 0;
    for (const kvXML::CXMLElement& child : element->GetChildren())
    {
        if (child.GetName() == "Item")
            m_menu.Append(ReadText(child, "Text"), state++);
    }

    m_rowHeight = GetBounds().Height();
    if (const kvXML::CXMLElement* menu = element->FindChild("Menu"))
    {
        m_rowStyle.ReadFromXML(menu);
        m_rowHeight = ReadInteger(*menu, "RowHeight", m_rowHeight);
        m_radius = ReadInteger(*menu, "Radius", m_radius);
        m_background = ReadColour(*menu, "Background").value_or(m_background);
        m_border = ReadColour(*menu, "Border").value_or(m_border);
        m_highlight = ReadColour(*menu, "Highlight").value_or(m_highlight);
    }
}

bool CPopup_X::GetValueWinText(std::string* text)
{
    return TranslateController(GetChosenState(), *text) == KT_OK;
}

long CPopup_X::TranslateController(double state, std::string& text)
{
    for (const auto& item : getMenuData()->GetRootMenu().getSubMenuItemVec())
    {
        if (item->GetID() == std::round(state))
        {
            text = ToNarrow(item->GetText(), CP_UTF8);
            return KT_OK;
        }
    }
    return cControl_X::TranslateController(state, text);
}

bool CPopup_X::IsPointInsideSelf(const PixelPoint& point, KCEventData* event) const
{
    return cControl_X::IsPointInsideSelf(point, event) || Contains(m_listRect, point);
}

BUFFER_HEADER* CPopup_X::MouseDownSelf(KCEventData* event, KURect<double>*, bool& track)
{
    m_justOpened = !IsOpen();
    track = m_justOpened || Contains(m_listRect, event->where);
    if (!track)
        return Close(false);
    return m_justOpened ? ActivatePopUpMenu() : nullptr;
}

BUFFER_HEADER* CPopup_X::MouseUpSelf(KCEventData* event)
{
    // The release of the click that opened the list leaves it open, even where the list covers the control.
    const bool opening = m_justOpened && Contains(GetBounds(), event->where);
    const std::optional<size_t> row = RowAt(event->where);
    if (!row || opening)
        return nullptr;
    PointAt(*row);
    return ChoosePointed();
}

BUFFER_HEADER* CPopup_X::KeySelf(KCEventData* event, bool& handled)
{
    const bool chooses = event->key == KEKeyCode::Space || event->key == KEKeyCode::Enter;
    const int rows = (event->key == KEKeyCode::Down) - (event->key == KEKeyCode::Up);
    if (!IsOpen())
    {
        handled = chooses || rows != 0;
        return chooses ? ActivatePopUpMenu() : Step(GetLead(), rows, true);
    }

    handled = event->key != KEKeyCode::Tab;
    if (event->key == KEKeyCode::Escape)
        return Close(false);
    PointAt((m_pointedRow + m_rows.size() + rows) % m_rows.size());
    return chooses ? ChoosePointed() : nullptr;
}

BUFFER_HEADER* CPopup_X::MouseWheelSelf(KCEventData*, double, double up, KURect<double>*)
{
    return IsOpen() ? nullptr : Step(GetLead(), -up, true);
}

BUFFER_HEADER* CPopup_X::MouseOverSelf(KCEventData* event, bool, bool*)
{
    if (const std::optional<size_t> row = RowAt(event->where))
        PointAt(*row);
    return nullptr;
}

void CPopup_X::DrawOpen(CGraphicManagerAbs& graphics)
{
    const Canvas canvas = graphics.GetCanvas();
    if (!Overlap(m_listRect, canvas.Clip()))
        return;

    FillRounded(canvas, m_listRect, m_radius, m_border);
    FillRounded(canvas, Grown(m_listRect, -1), m_radius - 1, m_background);
    FillRounded(canvas, RowRect(m_pointedRow), m_radius - 1, m_highlight);
    for (size_t row = 0; row < m_rows.size(); ++row)
    {
        m_rows[row].text.SetLook({.hover = row == m_pointedRow, .on = m_rows[row].state == GetChosenState()});
        m_rows[row].text.DrawText(graphics);
    }
}

BUFFER_HEADER* CPopup_X::Close(bool accept)
{
    SetRefresh(std::exchange(m_listRect, PixelRect()));
    m_rows.clear();
    return cControl_X::Close(accept);
}

void CPopup_X::ClearPopupItems()
{
    Close(false);
    m_menu.Clear();
    GetLead().GetParam().MarkChanged();
}

long CPopup_X::CreatePopUpMenu()
{
    m_rows.clear();
    for (const auto& item : getMenuData()->GetRootMenu().getSubMenuItemVec())
        m_rows.push_back({item->GetID(), m_rowStyle});
    if (m_rows.empty())
    {
        for (short state = 0; state < std::min(GetLead().GetParam().GetNumStates(), MostRows); ++state)
            m_rows.push_back({state, m_rowStyle});
    }
    if (m_rows.empty())
        return KT_FAILED;

    KCFontInfo widestFont = m_rowStyle.GetFontInfo();
    widestFont.bold = true;
    const int padding = widestFont.size / 2;
    int width = GetBounds().Width();
    for (Row& row : m_rows)
    {
        std::string text;
        TranslateController(row.state, text);
        row.text.SetText(text);
        width = std::max(width, GetGUI()->GetGM()->MeasureText(ToDisplayText(text), widestFont) + 2 * (padding + Gap));
    }

    const int height = static_cast<int>(m_rows.size()) * m_rowHeight + 2 * Gap;
    m_listRect = PlaceList(MakePoint(width, height), GetBounds(), GetGUI()->GetDrawableRect());
    for (size_t row = 0; row < m_rows.size(); ++row)
    {
        const PixelRect rect = RowRect(row);
        m_rows[row].text.SetDrawableRect(
            MakeRect(rect.left + padding, rect.top, rect.Width() - 2 * padding, m_rowHeight));
    }
    return KT_OK;
}

BUFFER_HEADER* CPopup_X::ActivatePopUpMenu()
{
    if (CreatePopUpMenu() != KT_OK)
        return nullptr;

    const auto chosen = std::ranges::find(m_rows, GetChosenState(), &Row::state);
    m_pointedRow = chosen == m_rows.end() ? 0 : chosen - m_rows.begin();
    GetGUI()->SetOpenControl(this);
    SetRefresh(m_listRect);
    UpdateLook();
    return nullptr;
}

short CPopup_X::GetChosenState() const
{
    return ToCoordinate(std::lround(GetLead().GetState(GetSetup())));
}

PixelRect CPopup_X::RowRect(size_t row) const
{
    return MakeRect(m_listRect.left + Gap, m_listRect.top + Gap + static_cast<int>(row) * m_rowHeight,
                    m_listRect.Width() - 2 * Gap, m_rowHeight);
}

std::optional<size_t> CPopup_X::RowAt(const PixelPoint& point) const
{
    for (size_t row = 0; row < m_rows.size(); ++row)
    {
        if (Contains(RowRect(row), point))
            return row;
    }
    return std::nullopt;
}

void CPopup_X::PointAt(size_t row)
{
    if (std::exchange(m_pointedRow, row) != row)
        SetRefresh(m_listRect);
}

BUFFER_HEADER* CPopup_X::ChoosePointed()
{
    const short state = m_rows[m_pointedRow].state;
    Close(false);
    return state == GetChosenState() ? nullptr : Edit(GetLead(), state);
}
