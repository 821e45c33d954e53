/*
 * Tries the tooltip wrapper on real windows in its two uses: a tracked tip that the caller places,
 * and a shared one that holds several tools and appears under the pointer. The results are read
 * from the system's tooltip window, found by its class on this thread, and not only from the
 * wrapper.
 */
#include "plugin/PanelWindows.h"
#include "plugin/gui/CustomTooltip.h"
#include "support/MessagePump.h"

#include <commctrl.h>

using namespace testing;

namespace
{

class Tooltip : public Test, protected PanelWindows
{
protected:
    static HWND Window() { return WindowsOfClass(TOOLTIPS_CLASSA).at(0); }

    CCustomTooltip m_tooltip;
};

} // namespace

TEST_F(Tooltip, TracksAPointOfItsOwner)
{
    EXPECT_FALSE(m_tooltip.Track(true, 0, 0, L"Too early"));
    ASSERT_TRUE(m_tooltip.Create(panel.Handle(), false));

    EXPECT_TRUE(m_tooltip.Track(true, 10, 20, L"12"));
    EXPECT_TRUE(IsWindowVisible(Window()));
    // Without a text the tip only moves; it still says 12 afterwards.
    m_tooltip.Track(true, 50, 60);
    // The tip's border may lie outside the point.
    EXPECT_NEAR(m_tooltip.GetWindowRect().left, Origin.x + 50, 1);
    EXPECT_NEAR(m_tooltip.GetWindowRect().top, Origin.y + 60, 1);
    EXPECT_THAT(ToolTexts(Window()), ElementsAre(L"12"));

    m_tooltip.Track(false);
    EXPECT_FALSE(IsWindowVisible(Window()));
}

TEST_F(Tooltip, CutsAndTerminatesALongText)
{
    const std::wstring longText(3000, L'x');
    ASSERT_TRUE(m_tooltip.Create(panel.Handle(), true, longText));
    // 1023 characters and the terminator make 1024. The same limit has to hold for a text given at
    // creation, to a tool or by tracking.
    EXPECT_THAT(ToolTexts(Window()), ElementsAre(SizeIs(1023)));

    ASSERT_TRUE(m_tooltip.Create(panel.Handle(), false, L"Short"));
    m_tooltip.Track(true, 0, 0, longText);
    // Creating again replaces the former window, so no second tooltip is left behind.
    EXPECT_THAT(WindowsOfClass(TOOLTIPS_CLASSA), SizeIs(1));
    EXPECT_THAT(ToolTexts(Window()), ElementsAre(SizeIs(1023)));
}

TEST_F(Tooltip, SharedOneNumbersItsToolsAndGoesWithItsOwner)
{
    ASSERT_TRUE(m_tooltip.CreateShared(panel.Handle()));
    for (const wchar_t* text : {L"First", L"Second", L"Third"})
        EXPECT_TRUE(m_tooltip.AddTool(panel.Handle(), {0, 0, 10, 10}, text));
    // Tools are numbered from 1 in the order of adding, so 2 is the second text.
    m_tooltip.DeleteTool(panel.Handle(), 2);
    EXPECT_THAT(ToolTexts(Window()), ElementsAre(L"First", L"Third"));

    DestroyWindow(panel.Handle());
    EXPECT_FALSE(m_tooltip.HasWindow());
    EXPECT_THAT(WindowsOfClass(TOOLTIPS_CLASSA), IsEmpty());
    // The owner's own procedure must still get its messages while the tooltip is attached.
    EXPECT_THAT(panel.messages, Contains(WM_DESTROY));
}

TEST_F(Tooltip, SharedOneLiesOverItsToolOrAboveThePointer)
{
    ASSERT_TRUE(m_tooltip.CreateShared(panel.Handle()));
    m_tooltip.AddTool(panel.Handle(), {100, 100, 200, 130}, L"The whole label");
    SetCursorPos(Origin.x + 150, Origin.y + 125);
    SendMessageW(panel.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(150, 125));
    // The tip appears only after a delay, so messages have to be pumped until it is visible.
    ASSERT_TRUE(PumpUntil([] { return IsWindowVisible(Window()); }));

    RECT text = m_tooltip.GetWindowRect();
    // FALSE turns the window's rectangle into that of its text, which is what has to cover the
    // label; the border lies outside it.
    SendMessageW(Window(), TTM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&text));
    EXPECT_THAT(text, FieldsAre(Origin.x + 100, Origin.y + 100, _, _));

    m_tooltip.SetPlaceAbove(true);
    m_tooltip.Reposition();
    // The tip now starts at the pointer's x, 300 + 150 = 450, and 22 above its y, at 200 + 125 -
    // 22 = 303.
    EXPECT_THAT(m_tooltip.GetWindowRect(), FieldsAre(Origin.x + 150, Origin.y + 125 - 22, _, _));
}

TEST_F(Tooltip, TakesTheDirectionOfItsWindow)
{
    for (const LONG_PTR direction : {0L, WS_EX_LAYOUTRTL})
    {
        // Only the frame's style changes, after the panel was made, so the tooltip has to take its
        // direction from the top-level window and not from its owner.
        SetWindowLongPtrA(frame.Handle(), GWL_EXSTYLE, direction);
        ASSERT_TRUE(m_tooltip.CreateShared(panel.Handle()));
        EXPECT_EQ(GetWindowLongPtrA(Window(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL, direction);
    }
}
