/*
 * Drives a plug-in panel through real windows: a layout held in a string replaces the shipped one,
 * and mouse events go straight to the GUI's handlers. The fixture builds the host frame, the panel
 * window in it, the algorithm and the GUI, and disposes of the GUI before any of them goes. The
 * tests then read back parameter values, cursors, tooltip windows, hit-test answers and screen
 * pixels. The algorithm is also a mocked panel owner, so calls from the GUI to its owner can be
 * checked or answered.
 */
#include "plugin/PanelParameters.h"
#include "plugin/PanelWindows.h"
#include "plugin/gui/DraggableClient.h"
#include "plugin/gui/HyperlinkToggle.h"
#include "plugin/gui/MyGUI.h"
#include "plugin/gui/TooltipSlider.h"
#include "plugin/gui/UnicodeText.h"

#include <commctrl.h>

using namespace testing;

namespace
{

// The controls' rectangles fix the coordinates used below: (10, 10) is on the link, (110, 10) on
// the layer, and the trim slider covers x 100 to 300 around y 110. The last two drag entries carry
// no sub type, and the sizes expected below show that neither serves as a fallback.
constexpr std::string_view Layout = R"(
<GUITree version="3">
  <ViewRect_List><ViewRect><Rect left="0" top="0" width="400" height="300"/></ViewRect></ViewRect_List>
  <PluginSpecificData>
    <DragClient SubComp="YA15" CaptionSize="22"/><DragClient SubComp="YA18" CaptionSize="74"/>
    <DragClient/><DragServer CaptionSize="5"/>
  </PluginSpecificData>
  <Control_List>
    <cCONTROLLER Name="Link">
      <Class Type="HyperlinkToggle"/><Rect left="0" top="0" width="50" height="20"/>
      <ParameterList><Param Name="PARAM_KORVA_WEB"/></ParameterList>
    </cCONTROLLER>
    <cCONTROLLER Name="DisableLayer">
      <Class Type="Static"/><Rect left="100" top="0" width="50" height="20"/>
      <ParameterList><Param Name="PARAM_NON_ACTIVE_LAYER"/></ParameterList>
    </cCONTROLLER>
    <cCONTROLLER Name="Trim">
      <Class Type="TooltipSlider"/><Rect left="100" top="100" width="200" height="20"/>
      <ParameterList><Param Name="PARAM_VOLUMN_TRIM_INPUT"/></ParameterList>
    </cCONTROLLER>
  </Control_List>
</GUITree>)";

/// The plug-in's own descriptions, with the layout above.
class Resources : public KTResContainerType
{
public:
    Resources() : KTResContainerType(ThisModule()) {}

    ByteView Find(KCFourCC type, uint16_t id) const override
    {
        // Only the layout is swapped; other types still come from the module's real resources.
        return type == KCFourCC("XGUI") ? AsBytes(Layout) : KTResContainerType::Find(type, id);
    }
};

class Algorithm : public cALGORITHM, public NiceMock<MockPanelOwner>
{
public:
    using cALGORITHM::cALGORITHM;

    cControl_X* CreateSpecificControls(CStandardGUI_X* gui, std::string& className) override
    {
        if (className == "TooltipSlider")
            return new CTooltipSlider(gui, *this);
        // Any class name other than the slider's becomes a link, so a new custom control in the
        // layout needs its own branch here.
        return new CHyperlinkToggle(gui);
    }
};

struct Panel : PanelWindows
{
    explicit Panel(const char* subType = "YA15") : component{KCFourCC(subType)}
    {
        EXPECT_EQ(alg.FinishCreate(), KT_OK);
        EXPECT_EQ(gui.InitDefaultGUI(&alg), KT_OK);
        gui.FinishCreate();
        gui.SetWindow(window);
    }

    // The body runs before the members are destroyed, so the GUI lets go while its window,
    // algorithm and resources still exist.
    ~Panel() { gui.Dispose(); }

    // Taking the handler as a member pointer lets one helper send presses, moves and releases. The
    // handler has to answer KT_OK even for an event that the GUI drops.
    void Mouse(long (CStandardGUI_X::*handler)(PluginInstance*, KCEventData*), int x, int y,
               KCEventData::MouseButtons buttons = {true, false, false})
    {
        KCEventData event;
        event.where = MakePoint(x, y);
        event.buttons = buttons;
        EXPECT_EQ((gui.*handler)(nullptr, &event), KT_OK);
    }

    /// Answers the link's value afterwards.
    double ClickLink(KCEventData::MouseButtons buttons = {true, false, false})
    {
        // The point lies in the link's 50 by 20 rectangle. Each click that gets through flips the
        // value and nothing resets it, so the result depends on the clicks before.
        Mouse(&CStandardGUI_X::DoMouseDown, 10, 10, buttons);
        Mouse(&CStandardGUI_X::DoMouseUp, 10, 10, buttons);
        return alg.GetParamRealWorld(PARAM_KORVA_WEB);
    }

    std::unique_ptr<CUnicodeText> DrawLabel(const wchar_t* tooltip)
    {
        auto label = std::make_unique<CUnicodeText>(*gui.GetGM());
        label->SetDrawableRect(MakeRect(0, 200, 100, 20));
        label->SetTooltip(tooltip);
        // Drawing is what adds the label's tool to the tooltip, so the rectangle and the text have
        // to be set first.
        label->DrawText(*gui.GetGM());
        return label;
    }

    // Members are built in this order and destroyed in reverse: the algorithm takes pointers to
    // the component and the resources, and the GUI takes the algorithm. Moving one up would hand
    // out an object that is not yet built.
    Resources resources;
    KorvaComponentInfo component;
    KCWindow window{panel.Handle()};
    Algorithm alg{&component, &resources};
    CMyGUI gui{&resources, alg};
};

class MyGUI : public Test, protected Panel
{
};

/// The tools of this thread's only tooltip.
std::vector<std::wstring> Tools()
{
    const std::vector<HWND> tooltips = WindowsOfClass(TOOLTIPS_CLASSA);
    EXPECT_THAT(tooltips, SizeIs(1));
    // The size check above does not stop the test, so `at` throws when there is no tooltip instead
    // of reading past the end.
    return ToolTexts(tooltips.at(0));
}

} // namespace

TEST_F(MyGUI, TakesTheCaptionSizeOfItsSubType)
{
    EXPECT_EQ(gui.GetCaptionSize(), 22);
    EXPECT_EQ(Panel("YA18").gui.GetCaptionSize(), 74);
    EXPECT_EQ(Panel("YF01").gui.GetCaptionSize(), -1);
}

TEST_F(MyGUI, TellsItsOwnerOfAnActivationOnceItHasTheWindow)
{
    KCWindow other(frame.Handle());
    // The check runs inside the call, which proves that the new window is already in place when
    // the owner hears of the activation.
    EXPECT_CALL(alg, InitOnFirstActivation()).WillOnce([&] { EXPECT_EQ(gui.GetWindowHandle(), frame.Handle()); });
    gui.ActivateWindow(other);
    // Puts the fixture's window back, because `other` ends with this test and the GUI is disposed
    // of only later.
    gui.SetWindow(window);
}

TEST_F(MyGUI, DropsTheRightButtonAndReleasesWhileModal)
{
    constexpr KCEventData::MouseButtons BothButtons{true, false, true};
    EXPECT_EQ(ClickLink(BothButtons), 1);
    gui.SetIgnoreButton2();
    // The value stays 1 because the click with both buttons is now dropped; the next one, with the
    // left button alone, turns it to 0.
    EXPECT_EQ(ClickLink(BothButtons), 1);
    EXPECT_EQ(ClickLink(), 0);

    gui.SetModal(true);
    // The press is taken but the release is dropped, so the link has not flipped yet. The single
    // release after modal mode then completes the click and gives 1.
    EXPECT_EQ(ClickLink(), 0);
    gui.SetModal(false);
    Mouse(&CStandardGUI_X::DoMouseUp, 10, 10);
    EXPECT_EQ(alg.GetParamRealWorld(PARAM_KORVA_WEB), 1) << "The press had got through";
}

TEST_F(MyGUI, ALinkShowsTheHand)
{
    Mouse(&CStandardGUI_X::DoMouseMove, 10, 10, {});
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));
    Mouse(&CStandardGUI_X::DoMouseMove, -10, 10, {});
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(MyGUI, ASliderShowsItsValueBesideTheThumbWhileHeld)
{
    bool shown = false;
    ON_CALL(alg, SetSliderTooltipShown).WillByDefault(SaveArg<0>(&shown));

    // The scale runs from -20 to 0, at ten pixels to the decibel.
    Mouse(&CStandardGUI_X::DoMouseDown, 261, 110);
    // 261 is 161 pixels along the slider, so the value is -20 + 16.1 = -3.9 and the tip says -3.
    // At 173 it is -12.7 and the tip says -12: the fraction is cut off, not rounded.
    EXPECT_THAT(Tools(), ElementsAre(L"-3"));
    Mouse(&CStandardGUI_X::DoMouseMove, 173, 110);
    EXPECT_THAT(Tools(), ElementsAre(L"-12"));
    EXPECT_TRUE(shown);

    const HWND tooltip = WindowsOfClass(TOOLTIPS_CLASSA).at(0);
    RECT tip;
    GetWindowRect(tooltip, &tip);
    EXPECT_TRUE(IsWindowVisible(tooltip));
    // The tip ends where the thumb is, so it lies to its left, centred on the slider's middle at y
    // 110. Window rectangles are in screen coordinates, hence the origin.
    EXPECT_NEAR(tip.right, Origin.x + 173, 2);
    EXPECT_NEAR((tip.top + tip.bottom) / 2, Origin.y + 110, 2);

    Mouse(&CStandardGUI_X::DoMouseUp, 173, 110);
    EXPECT_FALSE(IsWindowVisible(tooltip));
    EXPECT_FALSE(shown);
}

TEST_F(MyGUI, TheCaptionBandDragsWhereNoControlIs)
{
    ON_CALL(alg, IsDragThroughControl).WillByDefault([](const cControl_X& control) {
        // Comparing as a `string_view` compares the characters; two plain pointers would compare
        // addresses.
        return control.GetNamePtr() == std::string_view("DisableLayer");
    });
    // Both windows have to play along: the panel answers HTTRANSPARENT so that the system asks the
    // frame beneath, and the frame's HTCAPTION makes it drag the whole host window.
    CDraggableClient inner, outer;
    ASSERT_TRUE(inner.Attach(panel.Handle()) && outer.Attach(frame.Handle()));

    // A height of 22 covers y 0 to 21, so 22 is already outside. The link at (10, 10) keeps its
    // clicks inside the band, while the layer at (110, 10) lets the drag through. A height of 0
    // makes the whole panel draggable, and -1 none of it.
    const struct
    {
        int captionHeight, x, y;
        LRESULT ofPanel, ofFrame;
    } cases[] = {{22, 70, 21, HTTRANSPARENT, HTCAPTION}, {22, 70, 22, HTCLIENT, HTTRANSPARENT},
                 {22, 10, 10, HTCLIENT, HTCLIENT},       {22, 110, 10, HTTRANSPARENT, HTCAPTION},
                 {0, 70, 250, HTTRANSPARENT, HTCAPTION}, {-1, 70, 0, HTCLIENT, HTTRANSPARENT}};
    const HeldMouseButton held;
    for (const auto& row : cases)
    {
        for (CDraggableClient* client : {&inner, &outer})
        {
            client->SetContext(&gui, &alg);
            client->SetCaptionHeight(row.captionHeight);
        }
        EXPECT_EQ(HitTest(panel, row.x, row.y), row.ofPanel) << "Case " << &row - cases;
        EXPECT_EQ(HitTest(frame, row.x, row.y), row.ofFrame) << "Case " << &row - cases;
    }
}

TEST_F(MyGUI, LabelsShareOneTooltipAndAddTheirToolsOnce)
{
    auto first = DrawLabel(L"First");
    auto second = DrawLabel(L"Second");
    auto plain = DrawLabel(L"");
    // Drawing the first label again must not add its tool twice, and the label with an empty text
    // adds none.
    first->DrawText(*gui.GetGM());
    EXPECT_THAT(Tools(), ElementsAre(L"First", L"Second"));

    first.reset();
    // Destroying the first label takes the shared tooltip with it, though the second still lives.
    // The second's next drawing makes a new one, holding its own tool only.
    EXPECT_THAT(WindowsOfClass(TOOLTIPS_CLASSA), IsEmpty());
    second->DrawText(*gui.GetGM());
    EXPECT_THAT(Tools(), ElementsAre(L"Second"));
}

TEST_F(MyGUI, AWideLabelDrawsItsTextAndFollowsLaterOnes)
{
    // Draws the label over a refreshed background, presents it to the window and reads back one
    // row of pixels. The row y 210 runs through the middle of the label, over its full width.
    const auto picture = [&](KCStaticText& label) {
        gui.SetRefresh();
        gui.SetRefresh(gui.GetDrawableRect());
        gui.GetGM()->SetClip(gui.GetDrawableRect());
        label.DrawText(*gui.GetGM());
        gui.GetGM()->Present({&gui.GetDrawableRect(), 1}, {});

        std::vector<COLORREF> row;
        const HDC context = GetDC(panel.Handle());
        for (int x = 0; x < 100; ++x)
            row.push_back(GetPixel(context, x, 210));
        ReleaseDC(panel.Handle(), context);
        return row;
    };
    KCStaticText narrow(*gui.GetGM());
    narrow.SetDrawableRect(MakeRect(0, 200, 100, 20));
    const std::vector<COLORREF> blank = picture(narrow);

    // Made from the narrow label, it has the same rectangle, so the two pictures can be compared
    // pixel by pixel.
    CUnicodeText wide(narrow);
    wide.SetWideText(L"Музыка");
    narrow.SetText("Музыка");
    // Differing from the blank row matters as much as the match, since two labels that drew
    // nothing would also be equal.
    EXPECT_THAT(picture(wide), AllOf(Ne(blank), Eq(picture(narrow))));

    wide.SetText("");
    EXPECT_EQ(picture(wide), blank);
}
