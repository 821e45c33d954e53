/*
 * Opens the plugin and checks how its panel and frame windows behave: which messages reach the
 * frame, where a press drags it, and what the launch buttons start. The two helpers ask the
 * windows themselves, through the message queue and through hit tests, so the results are what
 * Windows would act on. Posted requests show up only after an idle call, so a test calls Idle
 * before it looks. Window styles, the speaker format and registry values are put in place before
 * the plugin that should meet them is opened.
 */
#include "plugin/core/PluginTest.h"

#include "base/RegistryHelpers.h"
#include "catalog/KeyPaths.h"
#include "plugin/StandInListener.h"
#include "support/MessagePump.h"
#include "support/TemporaryFolder.h"

using namespace testing;

namespace
{

using HostWindows = PluginTest;

// Removes at most one message with that id, so a second call tells whether the request was posted
// twice.
bool TakePosted(const RecordingWindow& window, UINT id)
{
    MSG message;
    return PeekMessageA(&message, window.Handle(), id, id, PM_REMOVE);
}

/// Whether a press at that point of the panel would drag the top-level window.
bool Drags(const Plugin& plugin, int x, int y)
{
    // Must outlive both hit tests below, so it is a named object rather than a temporary.
    const HeldMouseButton held;
    // HTTRANSPARENT passes the press on to the window underneath, and HTCAPTION makes Windows
    // treat it as one on a title bar. Dragging needs both answers.
    return PanelWindows::HitTest(plugin.windows.panel, x, y) == HTTRANSPARENT &&
           PanelWindows::HitTest(plugin.windows.frame, x, y) == HTCAPTION;
}

} // namespace

TEST_F(HostWindows, RequestsArePostedAtTheNextIdleCall)
{
    const auto plugin = Open(Lite);
    for (const auto& [param, message] : {std::pair(PARAM_CLOSE, WM_CLOSE), std::pair(PARAM_MINIMIZE, 0x32E0)})
    {
        plugin->Press(param);
        EXPECT_FALSE(TakePosted(plugin->windows.frame, message));
        // Two idle calls in a row must still give one message: the first posts the request and the
        // second has nothing left to post.
        plugin->Idle();
        plugin->Idle();
        EXPECT_TRUE(TakePosted(plugin->windows.frame, message));
        EXPECT_FALSE(TakePosted(plugin->windows.frame, message));
    }
}

TEST_F(HostWindows, ThePanelIsNotMirroredAndCanStayOnTop)
{
    // This edition has no tooltips: Wine does not make a window topmost that owns one.
    Plugin plugin(library, Lite);
    const auto style = [](const RecordingWindow& window) { return GetWindowLongPtrA(window.Handle(), GWL_EXSTYLE); };
    SetWindowLongPtrA(plugin.windows.panel.Handle(), GWL_EXSTYLE, WS_EX_LAYOUTRTL | WS_EX_ACCEPTFILES);
    plugin.Open();
    // Equality, not a bit test: the mirroring bit must go while the other bit that was set stays.
    EXPECT_EQ(style(plugin.windows.panel), WS_EX_ACCEPTFILES);

    plugin.Set(PARAM_ALWAYS_ON_TOP, 1);
    EXPECT_TRUE(style(plugin.windows.frame) & WS_EX_TOPMOST);
    plugin.Set(PARAM_ALWAYS_ON_TOP, 0);
    EXPECT_FALSE(style(plugin.windows.frame) & WS_EX_TOPMOST);
}

TEST_F(HostWindows, TheCaptionBandDragsExceptOverAControl)
{
    const auto plugin = Open();
    EXPECT_TRUE(Drags(*plugin, 300, 10));
    EXPECT_FALSE(Drags(*plugin, 300, 30));
    EXPECT_FALSE(Drags(*plugin, 10, 10));

    // The format is changed before the next Open, and a caption point further left, x = 150, is
    // then tried on the new plugin.
    SimulatedSpeakers().SetFormat(6, 48000);
    EXPECT_TRUE(Drags(*Open(), 150, 10));
    EXPECT_FALSE(Drags(*Open(Lite), 300, 10));
}

TEST_F(HostWindows, DraggingLetsGoOfAGUIThatIsReplaced)
{
    const auto plugin = Open();
    // After this call the frame no longer drags, until the window is activated and an idle call
    // has run.
    plugin->CreateGUI();
    EXPECT_FALSE(Drags(*plugin, 300, 10));

    CALL(*plugin, KP_ActivateWindow);
    plugin->Idle();
    EXPECT_TRUE(Drags(*plugin, 300, 10));
    EXPECT_FALSE(Drags(*plugin, 10, 10));
}

TEST_F(HostWindows, CollapsingLeavesTheFrameToTheNextPanel)
{
    for (const auto& [subType, state] : {std::pair(Advanced, 0), std::pair(Basic, 1)})
    {
        const auto plugin = Open(subType);
        EXPECT_EQ(plugin->Value(PARAM_COLLAPSE), state);
        plugin->Set(PARAM_COLLAPSE, !state);
        // The request is refused: Basic starts at 1, is set to 0 and still reads 1.
        EXPECT_EQ(plugin->Value(PARAM_COLLAPSE), state);
        EXPECT_FALSE(Drags(*plugin, 300, 10));
    }
}

TEST_F(HostWindows, TheButtonsStartTheVendorsPanelAndTheWebPage)
{
    StandInListener listener;
    // The configured panel is started only from a program-files folder.
    const TemporaryFolder programFiles;
    RegSetStringValue(R"(Software\Microsoft\Windows\CurrentVersion)", "ProgramFilesDir", programFiles.Path().c_str());
    const std::string standIn = programFiles.PathOf("VendorPanelStandIn.exe");
    CopyFileA("VendorPanelStandIn.exe", standIn.c_str(), FALSE);
    RegSetStringValue(MainGeneralKeyPath, "UltoAudioControl", standIn.c_str());
    const RegKey classes = RegKey::Create(HKEY_CURRENT_USER, "Classes", KEY_ALL_ACCESS);
    // The quotes keep a path with spaces in one piece, and %1 receives the web address.
    RegKey::Create(classes.Get(), R"(https\shell\open\command)", KEY_WRITE).WriteString("", '"' + standIn + "\" %1");
    RegOverridePredefKey(HKEY_CLASSES_ROOT, classes.Get());

    SetGuiType(ECodecVendorId::Sarvo);
    const auto plugin = Open(Launcher);
    plugin->Press(PARAM_LAUNCH_ULTOAUDIO_ORVIK_STANDALONE);
    // Waiting for the first report before the next press fixes the order, so that reports[1] below
    // is the web page's.
    ASSERT_TRUE(PumpUntil([&] { return listener.reports.size() == 1; }));

    plugin->Press(PARAM_KORVA_WEB);
    ASSERT_TRUE(PumpUntil([&] { return listener.reports.size() == 2; }));
    EXPECT_STREQ(listener.reports[1].parameters, PRODUCT_WEB_PAGE);

    // From here on the listener's window bears this title, and the third button must wake it.
    SetWindowTextA(listener.Handle(), "Sarvo HD Audio CPL for Vista");
    plugin->Press(PARAM_LAUNCH_ULTOAUDIO_IN_BRASK_GUI);
    EXPECT_TRUE(PumpUntil([&] { return !listener.wakeUps.empty(); }));
}
