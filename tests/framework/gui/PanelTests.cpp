/*
 * Exercises the GUI as a whole: building it from the layout, refusing faulty layouts, repainting,
 * focus, automation, undo and disposal. Drawing is judged from screenshots, compared with an
 * earlier state or with a full repaint. The layout text can be edited and opened again, which
 * replaces both the GUI and the algorithm, so references taken before that no longer hold.
 */
#include "framework/gui/TestPanel.h"
#include "support/DebugOutputCapture.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

using Panel = TestPanel;

// Joins the values of the notes it is handed. The result "2" further down shows that notes for
// another SubComp are filtered out before they get here.
class NoteReader : public CStandardGUI_X
{
public:
    using CStandardGUI_X::CStandardGUI_X;

    void ReadXML_PluginSpecific(const kvXML::CXMLElement* element) override
    {
        for (const kvXML::CXMLElement& note : element->GetChildren())
            notes += *note.GetAttrib("Value");
    }

    std::string notes;
};

} // namespace

TEST_F(Panel, IsBuiltForItsSubType)
{
    EXPECT_EQ(m_gui->GetNumControllers(), 11U);

    ASSERT_EQ(Open("TINY"), KT_OK);
    PixelRect view;
    m_gui->GetViewRect(&view);
    EXPECT_EQ(view, MakeRect(0, 0, 90, 40));
    EXPECT_EQ(m_gui->GetNumControllers(), 1U);

    // The first GUI lets go of the algorithm before a second one is attached. The reader must in
    // turn be disposed of before Open, which destroys that algorithm.
    m_gui->Dispose();
    NoteReader reader(&m_resources);
    reader.InitDefaultGUI(m_algorithm.get());
    EXPECT_EQ(reader.notes, "2");
    reader.Dispose();

    EXPECT_EQ(Open("BIG"), KT_OK);
    // No ViewRect names BIG, and the GUI ends up without controls, even without Switch, which has
    // no SubComp. Input must then pass without effect.
    EXPECT_EQ(m_gui->GetNumControllers(), 0U);
    Click(20, 20);
    Press({VK_TAB, VK_SPACE});
    EXPECT_THAT(m_algorithm->changes, IsEmpty());
}

TEST_F(Panel, RefusesAFaultyLayoutAsAWhole)
{
    const std::string sound = m_resources.layout;
    // A row holds a fragment of the sound layout, its faulty replacement and text expected in the
    // debug output. The fragment must occur in the layout, since replace throws when find returns
    // npos; its first occurrence is the one changed.
    const std::array<std::string, 3> faults[] = {
        {"Type=\"Link\"", "Type=\"Lynx\"", "Unknown class \"Lynx\""},
        {"Type=\"Link\"", "Type=\"Huge\"", "bad_alloc"},
        {"Param Name=\"Notice\"", "Param Name=\"None\"", "Unknown parameter \"None\""},
        {"ResID=\"7\"", "ResID=\"8\"", "Unknown picture \"8\""},
        {"Home Name=\"Graph\"", "Home Name=\"Knob\"", "Unknown graph"},
        {"Menu Style=\"Label\"", "Menu Style=\"Other\"", "Unknown style"},
        {"Control Name=\"Push\"", "Control Name=\"Pull\"", "Unknown control"},
        {"#00FFE440", "#00FFE4G0", "Bad colour"},
        {"<Param Name=\"Balance\"/>", "", "No parameter"},
        {"</Control_List>", "", "line"},
    };
    for (const auto& [from, to, reason] : faults)
    {
        m_resources.layout = std::string(sound).replace(sound.find(from), from.size(), to);
        DebugOutputCapture output;
        EXPECT_EQ(Open(), KT_BAD_XML) << to;
        EXPECT_THAT(output.Take(), Contains(HasSubstr(reason)));
        EXPECT_EQ(m_gui->GetNumControllers(), 0U);
        // Switch is sound and comes before the other controls, but must not stay attached when one
        // of those fails.
        EXPECT_THAT(Param(Switch).GetControls(), IsEmpty());
    }
}

TEST_F(Panel, DrawsOnlyWhatChanged)
{
    const HDC window = GetDC(m_handle.get());
    // White painted over the window from outside makes later repainting visible.
    PatBlt(window, 0, 0, 400, 300, WHITENESS);
    ReleaseDC(m_handle.get(), window);
    const std::vector<COLORREF> blank = Screenshot();

    // These calls change nothing that is shown: Switch was not disabled, and the label already
    // reads Notice.
    m_gui->PresetLoaded();
    Param(Switch).UpdateDisabledMode(false, EPluginSetup::A);
    Param(Notice).SetLabelString("Notice");
    Idle();
    EXPECT_TRUE(Screenshot() == blank);

    Set(Switch, 1);
    EXPECT_EQ(Pixel(11, 11), FrameColour(2, 1));
    EXPECT_EQ(Pixel(61, 11), blank.front());

    m_gui->SetRefresh(MakeRect(60, 10, 5, 5));
    EXPECT_EQ(Pixel(61, 11), FrameColour(2, 0));
    // Picture 3 is the hover look of Switch. Nothing was hovered, so it has not been decoded yet.
    EXPECT_FALSE(m_gui->GetGM()->FindImage(3)->IsDecoded());
}

TEST_F(Panel, PartialRedrawsLeaveWhatAWholeOneDraws)
{
    // The order matters: the second drag picks the marker up where the first left it, at (100 +
    // 37, 200 - 61).
    const std::function<void()> steps[] = {
        [&] { Drag(100, 200, 37, -61); },
        [&] { Drag(137, 139, 140, 150); },
        [&] { Drag(30, 75, -40, 0); },
        [&] { Click(220, 20); },
        [&] {
            Press({VK_DOWN, VK_RETURN, VK_TAB});
        },
        [&] { Mouse(WM_LBUTTONDBLCLK, 20, 50); },
        [&] { Type("-3"); },
        [&] { Press({VK_TAB}); },
        [&] { Param(Notice).SetLabelString("A longer notice"); },
        [&] {
            Control("Notice").FindParamData(Notice)->GetLabelWin()->SetTextColor({255, 0, 0});
        },
    };
    for (const auto& step : steps)
    {
        const std::vector<COLORREF> before = Screenshot();
        step();
        Idle();
        const std::vector<COLORREF> partial = Screenshot();
        m_gui->SetRefresh();
        Idle();
        // Without this check a step that drew nothing would pass. The pointer difference is the
        // index of the step.
        EXPECT_TRUE(partial != before) << &step - steps;
        EXPECT_TRUE(partial == Screenshot()) << &step - steps;
    }
}

TEST_F(Panel, HiddenWindowCatchesUpWhenShown)
{
    ShowWindow(m_handle.get(), SW_HIDE);
    Set(Switch, 1);
    EXPECT_FALSE(m_gui->IsVisible());
    // The change stays marked while nothing can be drawn, which lets the later idle pass catch up.
    EXPECT_TRUE(Param(Switch).IsChanged());

    ShowWindow(m_handle.get(), SW_SHOWNOACTIVATE);
    Idle();
    EXPECT_EQ(Pixel(11, 11), FrameColour(2, 1));
}

TEST_F(Panel, FocusFollowsTheOrdersAndSkipsWhatIsDisabled)
{
    Param(Mode).UpdateDisabledMode(true, EPluginSetup::A);
    Press({VK_TAB});
    EXPECT_NE(Pixel(10, 10), FrameColour(2, 0));

    std::string visited;
    // Down goes round the TabVERT pair, Switch and Push. Tab follows the layout, passing over
    // Popup, disabled through Mode like Radio, and over Graph; Notice is passed over as well when
    // Tab returns to Switch.
    for (const WPARAM key : {VK_DOWN, VK_DOWN, VK_RIGHT, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB})
    {
        Press({key});
        visited += std::string(static_cast<cControl_X*>(m_gui->GetSelected())->GetNamePtr()) + ' ';
    }
    EXPECT_EQ(visited, "Push Switch Push Knob Field Slider Meter Marker ");

    Press({VK_TAB, VK_SPACE});
    EXPECT_EQ(Value(Switch), 1);
}

TEST_F(Panel, HatchMovesPictureAndInputAlike)
{
    m_gui->MoveHatch(MakePoint(100, 50));
    Click(120, 70);
    EXPECT_EQ(Pixel(111, 61), FrameColour(3, 1));
}

TEST_F(Panel, ReplacedLabelIsDrawnAndFollowsItsParameter)
{
    const std::vector<COLORREF> before = Screenshot();
    KCParamRegistrationData& data = *Control("Notice").FindParamData(Notice);
    auto label = std::make_unique<KCStaticText>(*data.GetLabelWin());
    label->SetText("Other");
    data.SetLabelWin(std::move(label));
    Idle();
    EXPECT_TRUE(Screenshot() != before);

    // The parameter's own label was Notice all along; setting it again must still reach the
    // replaced label.
    Param(Notice).SetLabelString("Notice");
    Idle();
    EXPECT_TRUE(Screenshot() == before);
}

TEST_F(Panel, AutomationReachesControlsByNumber)
{
    long popup = 0;
    ASSERT_EQ(m_gui->InsideWhichControl(MakePoint(220, 20), &popup), KT_OK);

    std::string text;
    char name[4];
    EXPECT_EQ(m_gui->SetControllerValue(popup, 2), KT_OK);
    EXPECT_EQ(m_gui->TranslateController(popup, 1, text), KT_OK);
    // Four bytes hold three characters and the terminator.
    EXPECT_EQ(m_gui->GetControlNameOfLength(popup, sizeof name, name), KT_OK);
    EXPECT_EQ(Value(Mode), 2);
    EXPECT_EQ(text, "Shelf");
    EXPECT_STREQ(name, "Pop");
    EXPECT_EQ(TakeHostCalls(), "");

    const unsigned long beyond = m_gui->GetNumControllers();
    // Valid numbers end one below the count. The last belongs to Notice, a Static, which takes no
    // value.
    EXPECT_EQ(m_gui->SetControllerValue(beyond - 1, 1), KT_NOT_SUPPORTED);
    EXPECT_THAT(
        (std::array{m_gui->SetControllerValue(beyond, 0), m_gui->TranslateController(beyond, 0, text),
                    m_gui->SetAutomationRefCons(beyond, 1, 2), m_gui->SetControlHighlightInfo(beyond, true, true),
                    m_gui->GetControlNameOfLength(popup, 0, name), m_gui->SetControllerValue(popup, NAN)}),
        testing::Each(KT_BAD_ARGUMENT));
}

TEST_F(Panel, RecordedStepIsUndoneAndRedone)
{
    m_gui->RecordUndo(kvUndo::EInsertToStackType::Push, kvUndo::EUndoType::Parameter);
    Drag(20, 50, 0, -100);
    // Three steps back are asked for although the test recorded one. A single redo then returns to
    // +10, so the surplus had no effect.
    m_gui->System_ExecuteUndo(3);
    Idle();
    EXPECT_EQ(ValueText("Knob"), "0.0 dB");

    m_gui->System_ExecuteRedo(1);
    Idle();
    EXPECT_EQ(ValueText("Knob"), "+10.0 dB");
}

TEST_F(Panel, DisposalInMidDragLeavesNothingBehind)
{
    m_algorithm->SetGUI(m_gui.get());
    Mouse(WM_LBUTTONDOWN, 20, 50);
    m_gui->Dispose();
    // The release arrives after disposal, so the R in the log has to come from Dispose itself.
    Mouse(WM_LBUTTONUP, 20, 50);
    Idle();

    EXPECT_EQ(TakeHostCalls(), "TR");
    EXPECT_EQ(m_algorithm->GetGUI(), nullptr);
    EXPECT_THAT(Param(Gain).GetControls(), IsEmpty());
    EXPECT_FALSE(m_gui->GetGM()->IsInitialized());
}
