#include "framework/gui/Selectable.h"

#include "framework/gui/EventData.h"

#include <algorithm>

bool CSelectable::CanDoSelectionSelf(long selection) const
{
    return selection >= m_minSelection && selection <= m_maxSelection;
}

void CSelectable::SetSelection(long selection)
{
    if (selection == m_selection || !CanDoSelectionSelf(selection))
        return;
    m_selection = selection;
    SetSelectionSelf();
}

ENeighbours CSelectableHome::DirectionFromTabModifiers(KCEventData* event)
{
    return event->shift ? ENeighbours::Previous : ENeighbours::Next;
}

void CSelectableHome::BuildSelectableList()
{
    Select(nullptr);
    m_horizontalOrder.clear();
    m_verticalOrder.clear();
    BuildSelectableListSelf();
}

void CSelectableHome::Select(CSelectable* selectable)
{
    if (selectable == m_selected)
        return;
    if (m_selected)
        m_selected->SetSelection(0);
    if (selectable)
        selectable->SetSelection(1);
    m_selected = selectable && selectable->IsSelected() ? selectable : nullptr;
}

bool CSelectableHome::SelectNeighbour(ENeighbours direction)
{
    const bool vertical = direction == ENeighbours::Below || direction == ENeighbours::Above;
    std::vector<CSelectable*> order = vertical ? m_verticalOrder : m_horizontalOrder;
    if (direction == ENeighbours::Previous || direction == ENeighbours::Above)
        std::ranges::reverse(order);
    if (const auto current = std::ranges::find(order, m_selected); current != order.end())
        std::ranges::rotate(order, current + 1);

    const auto next = std::ranges::find_if(order, [](const CSelectable* each) { return each->CanDoSelectionSelf(1); });
    if (next == order.end())
        return false;
    Select(*next);
    return true;
}
