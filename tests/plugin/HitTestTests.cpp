/*
 * Checks how the hit-test object takes over a window's procedure, answers for its close and
 * minimise areas, and gives the procedure back. The windows record their messages, and comparing
 * procedure addresses shows whether the original one is in place again.
 */
#include "plugin/PanelWindows.h"
#include "plugin/gui/CustomHitTest.h"
#include "plugin/gui/CustomTooltip.h"

using namespace testing;

namespace
{

LONG_PTR ProcedureOf(const RecordingWindow& window)
{
    return GetWindowLongPtrA(window.Handle(), GWLP_WNDPROC);
}

class CustomHitTest : public Test, protected PanelWindows
{
protected:
    CustomHitTest() { m_hitTest.SetCloseRect(380, 0, 20, 20); }

    bool Answers(const RecordingWindow& window) const
    {
        // Has to live until HitTest returns, since the areas answer only during a press.
        const HeldMouseButton held;
        return HitTest(window, 390, 10) == HTCLOSE;
    }

    CCustomHitTest m_hitTest;
};

} // namespace

TEST_F(CustomHitTest, AnswersForItsAreasOnlyWhileAButtonIsHeld)
{
    ASSERT_TRUE(m_hitTest.Attach(panel.Handle()));
    m_hitTest.SetMinimizeRect(360, 0, 20, 20);
    EXPECT_EQ(HitTest(panel, 390, 10), HTCLIENT);

    const HeldMouseButton held;
    // Left and top edges belong to an area, right and bottom do not: 379 is the last column of the
    // minimise area, and row 20 lies below both.
    EXPECT_EQ(HitTest(panel, 380, 19), HTCLOSE);
    EXPECT_EQ(HitTest(panel, 379, 19), HTMINBUTTON);
    EXPECT_EQ(HitTest(panel, 380, 20), HTCLIENT);
}

TEST_F(CustomHitTest, AWindowHasOneObjectAndAnObjectOneWindow)
{
    const LONG_PTR own = ProcedureOf(panel);
    EXPECT_FALSE(m_hitTest.Attach(nullptr));
    ASSERT_TRUE(m_hitTest.Attach(panel.Handle()));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(m_hitTest.GetPrevWndProc()), own);

    CCustomHitTest second;
    EXPECT_FALSE(second.Attach(panel.Handle()));
    EXPECT_FALSE(second.Detach());
    EXPECT_TRUE(Answers(panel));

    // Attaching to another window releases the first, which frees the panel for the second object.
    ASSERT_TRUE(m_hitTest.Attach(frame.Handle()));
    EXPECT_TRUE(Answers(frame));
    EXPECT_EQ(ProcedureOf(panel), own);
    EXPECT_TRUE(second.Attach(panel.Handle()));
}

TEST_F(CustomHitTest, LeavesAWindowThatIsDestroyed)
{
    ASSERT_TRUE(m_hitTest.Attach(panel.Handle()));
    // Destroying the frame takes the panel with it. The message still reaches the panel's own
    // procedure, and nothing is left to detach.
    DestroyWindow(frame.Handle());
    EXPECT_THAT(panel.messages, Contains(WM_DESTROY));
    EXPECT_FALSE(m_hitTest.Detach());
}

TEST_F(CustomHitTest, RestoresTheProcedureThoughATooltipCameInBetween)
{
    const LONG_PTR own = ProcedureOf(panel);
    CCustomTooltip tooltip;
    ASSERT_TRUE(m_hitTest.Attach(panel.Handle()));
    ASSERT_TRUE(tooltip.CreateShared(panel.Handle()));
    EXPECT_TRUE(Answers(panel));

    // The tooltip hooked the window later, so the original procedure is back in place only once
    // both are gone.
    EXPECT_TRUE(m_hitTest.Detach());
    EXPECT_FALSE(Answers(panel));
    tooltip.Destroy();
    EXPECT_EQ(ProcedureOf(panel), own);
}
