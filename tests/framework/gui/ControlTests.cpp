/*
 * Drives a real window with synthetic mouse and key messages and checks the outcome from outside:
 * pixels, parameter values, the algorithm's log of changes and the letters logged for host calls.
 * The fixture opens the GUI before a test body starts, and the expected numbers follow from the
 * rectangles, ranges and picture frames in its layout. Focus, values and logs carry over from step
 * to step within a test, so the order of steps matters. Reading the host log empties it, so an
 * expected string covers what happened since the previous reading.
 */
#include "framework/controls/Popup.h"
#include "framework/controls/Slider.h"
#include "framework/gui/TestPanel.h"
#include "support/MessagePump.h"

#include <gmock/gmock.h>

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace
{

using Controls = TestPanel;

// Picture 1 is the background, so a pixel of this colour has nothing drawn over it.
constexpr COLORREF Base = FrameColour(1, 0);

} // namespace

TEST_F(Controls, ToggleShowsEachLookAndActsOnRelease)
{
    const KCStaticText& label = *Control("Switch").GetParamDataVec()[0].GetLabelWin();
    EXPECT_EQ(Pixel(11, 11), FrameColour(2, 0));

    Mouse(WM_MOUSEMOVE, 20, 20);
    EXPECT_EQ(Pixel(11, 11), FrameColour(3, 0));
    EXPECT_EQ(label.GetShownColor(), (KCRGBAColor{255, 255, 0}));

    Mouse(WM_LBUTTONDOWN, 20, 20);
    EXPECT_EQ(Pixel(11, 11), FrameColour(4, 0));
    EXPECT_EQ(GetCapture(), m_handle.get());
    EXPECT_THAT(m_algorithm->changes, IsEmpty());

    Mouse(WM_LBUTTONUP, 20, 20);
    Mouse(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Pixel(11, 11), FrameColour(2, 1));
    EXPECT_EQ(label.GetShownColor(), (KCRGBAColor{0, 255, 228}));
    EXPECT_EQ(TakeHostCalls(), "TVR");

    Drag(20, 20, 0, 70);
    EXPECT_THAT(m_algorithm->changes, ElementsAre(Pair(Switch, 1))) << "a release elsewhere is no click";
}

TEST_F(Controls, HoverEndsWhenThePointerWasGoneBeforeItsMoveArrived)
{
    // No leave message is sent, so the control has to notice by itself that the pointer is
    // elsewhere. The second visit shows that hovering can start again afterwards.
    for (int visit = 0; visit < 2; ++visit)
    {
        Mouse(WM_MOUSEMOVE, 20, 20);
        ASSERT_EQ(Pixel(11, 11), FrameColour(3, 0));
        EXPECT_TRUE(PumpUntil([&] { return Pixel(11, 11) == FrameColour(2, 0); }));
    }
}

TEST_F(Controls, RadioAndPushButtonsReportEveryPress)
{
    for (const int x : {70, 70, 120, 120})
        Click(x, 20);

    // Mode is reported twice although the second press leaves it at 2. Push is momentary: it
    // reports 1 and returns to 0 without an entry.
    EXPECT_THAT(m_algorithm->changes, ElementsAre(Pair(Mode, 2), Pair(Mode, 2), Pair(Push, 1), Pair(Push, 1)));
    EXPECT_EQ(Value(Push), 0);
    EXPECT_EQ(Pixel(61, 11), FrameColour(2, 1));
}

TEST_F(Controls, DrawFromTheValueWhateverTheState)
{
    // Gain runs from -10 to 10 over 21 frames: 5 gives (5 + 10) / 20 * 20 = 15. Values beyond the
    // range stop at the end frames, and NAN falls to frame 0.
    const std::pair<double, int> cases[] = {{-10, 0}, {5, 15}, {1e300, 20}, {-INFINITY, 0}, {NAN, 0}};
    for (const auto& [value, frame] : cases)
    {
        Set(Gain, value);
        EXPECT_EQ(Pixel(11, 41), FrameColour(5, frame)) << value;
    }

    Set(Gain, 4);
    Set(Frequency, 1240);
    EXPECT_EQ(ValueText("Knob"), "+4.0 dB");
    EXPECT_EQ(ValueText("Field"), "1.2k");
}

TEST_F(Controls, KnobFollowsDragWheelAndKeys)
{
    // A pixel is worth 0.1, so 30 up add 3; with Shift it is worth 0.01, so 30 down take off 0.3.
    Drag(20, 50, 0, -30);
    EXPECT_NEAR(Value(Gain), 3, 1e-9);
    EXPECT_EQ(TakeHostCalls(), "TVR");

    Drag(20, 50, 0, 30, MK_SHIFT);
    EXPECT_NEAR(Value(Gain), 2.7, 1e-9);

    // Half a notch is kept until a second half completes it. That notch and the two arrow keys add
    // 0.1 each, giving 3.0, and VK_NEXT takes off 1.
    Wheel(20, 50, WHEEL_DELTA / 2);
    EXPECT_NEAR(Value(Gain), 2.7, 1e-9);
    Wheel(20, 50, WHEEL_DELTA / 2);
    Press({VK_UP, VK_RIGHT, VK_NEXT});
    EXPECT_NEAR(Value(Gain), 2, 1e-9);

    Press({VK_END});
    TakeHostCalls();
    Press({VK_UP});
    EXPECT_EQ(Value(Gain), 10);
    EXPECT_EQ(TakeHostCalls(), "");
}

TEST_F(Controls, DragEndsWhenItsReleaseIsLost)
{
    Mouse(WM_LBUTTONDOWN, 20, 50);
    // The move carries no MK_LBUTTON, so the button must have gone up unseen. The drag ends and
    // its 50 pixels, worth 5, do not count.
    Mouse(WM_MOUSEMOVE, 20, 0);
    EXPECT_EQ(Value(Gain), 0);
    EXPECT_EQ(TakeHostCalls(), "TR");

    Mouse(WM_LBUTTONDOWN, 20, 50);
    m_gui->DeactivateWindow();
    EXPECT_EQ(TakeHostCalls(), "TR");
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Controls, HeldKeyStepsOnButPressesOnce)
{
    const auto hold = [this](WPARAM key) {
        Press({key});
        // KF_REPEAT in the high word becomes bit 30 of lParam, which Windows sets when the key was
        // already down.
        SendMessageA(m_handle.get(), WM_KEYDOWN, key, MAKELPARAM(1, KF_REPEAT));
    };
    Press({VK_TAB});
    hold(VK_SPACE);
    hold(VK_RETURN);
    EXPECT_THAT(m_algorithm->changes, ElementsAre(Pair(Switch, 1), Pair(Switch, 0)));

    Click(20, 50);
    hold(VK_UP);
    EXPECT_NEAR(Value(Gain), 0.2, 1e-9);
}

TEST_F(Controls, InputDuringAMessageBoxLeavesNothingHeld)
{
    // The hook runs inside ParamChangedSelf, while the slider's press is still being handled. It
    // presses the knob before that outer call returns, so two touches overlap and both must be
    // closed.
    m_algorithm->modalLoop = [this] {
        m_gui->DeactivateWindow();
        Idle();
        Mouse(WM_LBUTTONDOWN, 20, 50, MK_LBUTTON);
    };
    Mouse(WM_LBUTTONDOWN, 165, 75, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 20, 50);
    EXPECT_EQ(TakeHostCalls(), "TTVRR");
    EXPECT_EQ(GetCapture(), nullptr);

    Wheel(20, 50, WHEEL_DELTA);
    EXPECT_NEAR(Value(Gain), 0.1, 1e-9);
}

TEST_F(Controls, TypedValueIsTakenOnlyWhenConfirmed)
{
    Click(150, 50);
    Type("1234");
    Press({VK_BACK, VK_RETURN});
    EXPECT_EQ(Value(Frequency), 123);
    EXPECT_EQ(TakeHostCalls(), "TRTVR");

    // Escape drops the 7, the word is no number, and the last two Returns come with nothing typed,
    // so the log must not grow.
    Type("7");
    Press({VK_ESCAPE});
    Press({VK_RETURN});
    Type("loud");
    Press({VK_RETURN});
    Press({VK_RETURN, VK_RETURN});
    EXPECT_THAT(m_algorithm->changes, ElementsAre(Pair(Frequency, 123)));

    Mouse(WM_LBUTTONDBLCLK, 150, 50);
    Type("800");
    Click(390, 90);
    EXPECT_EQ(Value(Frequency), 800);

    Click(150, 50);
    Type("900");
    Param(Frequency).UpdateDisabledMode(true, EPluginSetup::A);
    Press({VK_RETURN});
    EXPECT_EQ(Value(Frequency), 800);
}

TEST_F(Controls, SliderJumpsToAPressAndFillsFromItsMiddle)
{
    // The thumb is 10 wide and travels 200 pixels for a range of 20. A press at 165 centres it
    // there for 5, and 10 pixels more make 6, with its left edge at 175 - 5 = 170.
    Drag(165, 75, 10, 0);
    EXPECT_NEAR(Value(Balance), 6, 1e-9);
    EXPECT_EQ(static_cast<CSlider_X&>(Control("Slider")).GetThumbRect(), MakeRect(170, 70, 10, 10));
    EXPECT_EQ(Pixel(175, 75), FrameColour(6, 0));
    EXPECT_EQ(Pixel(130, 75), FrameColour(7, 0));
    EXPECT_EQ(Pixel(100, 75), Base);

    // Centring the thumb on 171 would give 5.6.
    Drag(171, 75, 0, 0);
    EXPECT_NEAR(Value(Balance), 6, 1e-9) << "taking hold of the thumb does not move it";
}

TEST_F(Controls, PopupChoosesByMouseAndByKey)
{
    Click(220, 20);
    EXPECT_NE(Pixel(215, 85), Base);
    Click(220, 66);
    EXPECT_EQ(ValueText("Popup"), "Shelf");
    EXPECT_EQ(Pixel(215, 85), Base);

    Press({VK_SPACE, VK_DOWN, VK_ESCAPE, VK_SPACE, VK_DOWN, VK_RETURN});
    // The release at y 46 is one 20-pixel row above the 66 that chose Shelf, hence value 0. The
    // last click closes the reopened list without a choice.
    Drag(220, 20, 0, 26);
    Click(220, 20);
    Click(390, 90);
    EXPECT_THAT(m_algorithm->changes, ElementsAre(Pair(Mode, 1), Pair(Mode, 2), Pair(Mode, 0)));
    EXPECT_EQ(m_gui->GetOpenControl(), nullptr);

    auto& popup = static_cast<CPopup_X&>(Control("Popup"));
    popup.ClearPopupItems();
    popup.GetMenu().Append(L"\u5BBD", 0);
    Idle();
    EXPECT_EQ(ValueText("Popup"), "\u5BBD");
    EXPECT_EQ(GetMenuItemCount(popup.GetMenu().GetMenuRef()), 1);
}

TEST_F(Controls, MarkerEditsBothAxesAndTheCurveFollows)
{
    // On the 400 by 200 graph, 100 pixels across are 500 of Frequency's 2000 and 50 up are 5 of
    // Gain's 20. The drag edits two parameters, which doubles each letter.
    Drag(100, 200, 100, -50);
    EXPECT_EQ(Value(Frequency), 1000);
    EXPECT_NEAR(Value(Gain), 5, 1e-9);
    EXPECT_EQ(TakeHostCalls(), "TTVVRR");
    EXPECT_EQ(CentreOf(Control("Marker").GetBounds()), MakePoint(200, 150));

    EXPECT_EQ(Pixel(100, 200), RGB(0, 255, 228));
    // The curve peaks at y 150 and is filled towards 200, so 180 is covered; 140 lies above both
    // the curve and the 10-pixel marker.
    EXPECT_NE(Pixel(200, 180), Base);
    EXPECT_EQ(Pixel(200, 140), Base);

    Wheel(200, 150, WHEEL_DELTA);
    Press({VK_RIGHT});
    EXPECT_NEAR(Value(Balance), 0.1, 1e-9);
    EXPECT_EQ(Value(Frequency), 1010);
}

TEST_F(Controls, ThumbCurveAndMarkersFollowANewSize)
{
    // At value 0 the thumb's centre moves to 10 + 55 = 65. Frequency 500 is a quarter of the
    // range, hence x 50 of 200, and Gain 0 lies halfway down at 100 + 50.
    Control("Slider").Resize(110, 10);
    Control("Graph").Resize(200, 100);
    Idle();
    EXPECT_EQ(Pixel(65, 75), FrameColour(6, 0));
    EXPECT_EQ(CentreOf(Control("Marker").GetBounds()), MakePoint(50, 150));
    EXPECT_EQ(Pixel(150, 150), RGB(0, 255, 228));
    EXPECT_EQ(Pixel(300, 200), Base);
}

TEST_F(Controls, MeterShowsLevelAndClippingUntilReset)
{
    KCParamExtensionMeter& meter = *Param(Level).GetMeter();
    const auto clip = [&] {
        // 1.0 exceeds the clip level of 0.99. 0.25 is about -12 dB, the middle of -24 to 0, hence
        // frame 10, while the clip picture must stay on.
        for (const double level : {1.0, 0.25})
        {
            meter.SetValue(level);
            m_algorithm->UpdateMeterDisplay(Level, &meter);
            Idle();
        }
        EXPECT_EQ(Pixel(311, 11), FrameColour(5, 10));
        EXPECT_EQ(Pixel(361, 11), FrameColour(6, 0));
    };

    clip();
    Click(320, 20);
    EXPECT_EQ(Pixel(361, 11), Base);

    clip();
    Press({VK_SPACE});
    EXPECT_EQ(Pixel(361, 11), Base);
}

TEST_F(Controls, LockedOneAndLaterAlternativeTakeNoInput)
{
    std::string& layout = m_resources.layout;
    // Switch acts as the lock of the first control. The second covers the same rectangle as Radio,
    // which comes earlier in the layout and must get the click, setting 2 and not 1.
    layout.insert(layout.find("</Control_List>"), R"(
      <cCONTROLLER Name="Locked"><Class Type="Toggle"/><Rect left="250" top="40" width="20" height="20"/>
        <ParameterList><Param Name="Push"/><Param Name="Switch" RegisterType="Lock"/></ParameterList></cCONTROLLER>
      <cCONTROLLER Name="Second"><Class Type="Toggle"/><Rect left="60" top="10" width="40" height="20"/>
        <Flags><Alternative/></Flags><ParameterList><Param Name="Mode" FixedState="1"/></ParameterList></cCONTROLLER>)");
    ASSERT_EQ(Open(), KT_OK);

    Click(70, 20);
    EXPECT_EQ(Value(Mode), 2);

    Click(260, 50);
    EXPECT_EQ(Value(Push), 1);
    Set(Switch, 1);
    // Unlocked, this click would turn Push back to 0.
    Click(260, 50);
    EXPECT_EQ(Value(Push), 1);
}

TEST_F(Controls, DisabledOnesFadeOrHideAndTakeNoInput)
{
    for (const TestParam param : {Gain, Notice})
        Param(param).UpdateDisabledMode(true, EPluginSetup::A);
    Drag(20, 50, 0, -30);
    Wheel(20, 50, WHEEL_DELTA);
    EXPECT_THAT(m_algorithm->changes, IsEmpty());
    EXPECT_EQ(GetRValue(Pixel(11, 41)), 4);
    EXPECT_EQ(Pixel(311, 61), Base);
    EXPECT_FALSE(Control("Notice").IsPointInside(MakePoint(311, 61)));

    Control("Radio").SetDisabled();
    Param(Mode).UpdateDisabledMode(false, EPluginSetup::A);
    Set(Mode, 1);
    EXPECT_EQ(Pixel(61, 11), Base) << "the plug-in's choice outlasts the parameter's mode";

    Control("Radio").ClearDisabled();
    Idle();
    // Mode is 1 and Radio stands for 2, so it returns with the unselected frame.
    EXPECT_EQ(Pixel(61, 11), FrameColour(2, 0));
}
