#pragma once

#include <vector>

class KCEventData;

enum class ENeighbours
{
    Next,
    Previous,
    Below,
    Above
};

/// Something that can hold the keyboard's focus. Its selection is 0 without the focus, and 1 with it.
class CSelectable
{
public:
    virtual ~CSelectable() = default;

    virtual void SetSelectionSelf() {}
    virtual bool CanDoSelectionSelf(long selection) const;
    virtual bool IsStrictSelectSelf() { return true; }
    virtual void SetModeSelf() {}
    virtual bool CanDoModeSelf(unsigned long mode) const { return mode == 0; }
    virtual bool CanSwapSelectionsSelf(const CSelectable*) const { return false; }

    long GetMinSelection() const { return m_minSelection; }
    long GetMaxSelection() const { return m_maxSelection; }
    bool IsSelected() const { return m_selection != 0; }

    /// Does nothing when `CanDoSelectionSelf` refuses.
    void SetSelection(long selection);

private:
    long m_minSelection = 0;
    long m_maxSelection = 1;
    long m_selection = 0;
};

/// Gives the focus to at most one of its selectables, and moves it along two orders. It owns none of them.
class CSelectableHome : public CSelectable
{
public:
    virtual ENeighbours DirectionFromTabModifiers(KCEventData* event);

    /// Fills the two orders.
    virtual void BuildSelectableListSelf() {}

    void BuildSelectableList();

    CSelectable* GetSelected() const { return m_selected; }

    /// Null takes the focus away.
    void Select(CSelectable* selectable);

    /// Goes round to the next that accepts the focus, and answers whether there is one.
    bool SelectNeighbour(ENeighbours direction);

protected:
    std::vector<CSelectable*> m_horizontalOrder;
    std::vector<CSelectable*> m_verticalOrder;

private:
    CSelectable* m_selected = nullptr;
};
