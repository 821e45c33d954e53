#include "base/RegistryHelpers.h"
#include "base/Text.h"
#include "catalog/KeyPaths.h"
#include "plugin/StandInListener.h"
#include "plugin/launcher/GuiType.h"
#include "plugin/launcher/VendorPanels.h"
#include "support/MessagePump.h"
#include "support/RegistrySandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace testing;
using enum EOemId;
using enum ECodecVendorId;

namespace
{

constexpr const char* SarvoKey = R"(SOFTWARE\Sarvo\Audio\GUI_INFORMATION)";
constexpr const char* GemmitKey = R"(SOFTWARE\Gemmit\Audio\Control Panel\Open)";
constexpr const char* SarvoTitle = "Sarvo HD Audio CPL for Vista";

/// The paths that the launcher asked to be looked up on disk. Each is answered as an existing file.
std::vector<std::string> lookUps;

std::optional<std::string> RecordLookUp(std::string_view path)
{
    lookUps.emplace_back(path);
    return std::string(path);
}

std::string WindowsFolder()
{
    char folder[MAX_PATH];
    GetWindowsDirectoryA(folder, MAX_PATH);
    return folder;
}

class Launcher : public Test
{
protected:
    // The sandbox is a member and therefore exists before this body runs, so the new
    // ProgramFilesDir is written inside it.
    Launcher()
    {
        std::filesystem::create_directories(m_programFiles);
        RegSetStringValue(R"(Software\Microsoft\Windows\CurrentVersion)", "ProgramFilesDir", m_programFiles.c_str());
    }

    ~Launcher() override
    {
        // A stand-in that is still ending keeps its file.
        std::error_code ignored;
        // The overloads that take an error code are used because an exception must not leave a
        // destructor.
        std::filesystem::remove_all(m_programFiles, ignored);
        std::filesystem::remove_all(m_outside, ignored);
        std::filesystem::remove(m_inWindowsTemp, ignored);
    }

    /// Copies the stand-in to a place below the program-files folder, and answers with its path.
    std::string Install(const std::string& place) const { return CopyStandIn(m_programFiles + place); }

    static std::string CopyStandIn(const std::string& path)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        CopyFileA("VendorPanelStandIn.exe", path.c_str(), FALSE);
        return path;
    }

    // Old reports are dropped first, so the single report expected at the end belongs to this
    // launch. The path is compared without regard to case, the parameters exactly. A failed ASSERT
    // leaves just this helper, and the calling test goes on.
    void ExpectLaunch(EOemId oem, ECodecVendorId codecVendor, const std::string& program, const char* parameters = "")
    {
        m_listener.reports.clear();
        ASSERT_TRUE(LaunchVendorControlPanel(oem, codecVendor)) << program;
        ASSERT_TRUE(PumpUntil([&] { return !m_listener.reports.empty(); })) << program;
        EXPECT_THAT(m_listener.reports, ElementsAre(FieldsAre(StrCaseEq(program), StrEq(parameters), SW_HIDE)));
    }

    // The process number keeps test runs at the same time out of each other's folders.
    const std::string m_programFiles =
        (std::filesystem::temp_directory_path() / Format("Program Files %lu", GetCurrentProcessId())).string();
    /// Named like the program-files folder, but beside it.
    const std::string m_outside = m_programFiles + " Evil";
    /// A folder of Windows' own that every user may write to.
    const std::string m_inWindowsTemp =
        (std::filesystem::path(WindowsFolder()) / "Temp" / Format("Panel %lu.exe", GetCurrentProcessId())).string();
    StandInListener m_listener;
    RegistrySandbox m_sandbox;
};

} // namespace

TEST(GuiType, ComesFromTheProductsKeyOrElseGemmits)
{
    const RegistrySandbox sandbox;
    EXPECT_FALSE(ReadGUIType());

    RegSetDWORDValue(R"(Software\Gemmit)", "UltoAudioGUIType", 0x04030201);
    // Text under the product's key does not count as a number, so Gemmit's value is used. Its
    // bytes are listed lowest first: 0x04030201 gives 1, 2, 3, 4.
    RegSetStringValue(MainGeneralKeyPath, "UltoAudioGUIType", "abc");
    const GuiTypeInfo fallback = ReadGUIType().value();
    EXPECT_THAT(fallback.bytes, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(fallback.CodecVendor(), Yrl);
    EXPECT_EQ(fallback.Series(), 4u);

    // A number under the product's key now wins over Gemmit's: 0x100 gives 0, 1, 0, 0.
    RegSetDWORDValue(MainGeneralKeyPath, "UltoAudioGUIType", 0x100);
    EXPECT_THAT(ReadGUIType().value().bytes, ElementsAre(0, 1, 0, 0));
}

TEST_F(Launcher, FindsTheFoldersOfEachOemAndVendor)
{
    EXPECT_FALSE(GetVendorPanelFolder(Orvik, Sarvo));
    RegSetStringValue(SarvoKey, "CplDirectory", R"(C:\Sarvo)");
    RegSetStringValue(GemmitKey, "Command", "gemmit.exe /ua");

    using Path = std::optional<std::string>;
    // The registry holds the Sarvo folder without a closing backslash, and the result gains one.
    const Path sarvo = R"(C:\Sarvo\)", gemmit = m_programFiles + R"(\Gemmit\UltoAudio\)", none;
    // Each case lists the panel folder, then the install folder. For Sarvo, Orvik has only the
    // first and Brask only the second. For Brask with Gemmit the first is the whole command line,
    // returned as it stands.
    const std::tuple<EOemId, ECodecVendorId, Path, Path> cases[] = {{Harrun, Sarvo, sarvo, sarvo},
                                                                    {Orvik, Sarvo, sarvo, none},
                                                                    {Brask, Sarvo, none, sarvo},
                                                                    {Harrun, Gemmit, gemmit, gemmit},
                                                                    {Brask, Gemmit, "gemmit.exe /ua", gemmit},
                                                                    {Orvik, Gemmit, none, none},
                                                                    {Brask, Yrl, none, none}};
    for (const auto& [oem, codecVendor, folder, installFolder] : cases)
    {
        SCOPED_TRACE(*FormatOemCodecName(oem, codecVendor));
        EXPECT_EQ(GetVendorPanelFolder(oem, codecVendor), folder);
        EXPECT_EQ(GetVendorPanelInstallFolder(oem, codecVendor), installFolder);
    }
}

TEST_F(Launcher, PrefersTheConfiguredCommandExceptForBrask)
{
    EXPECT_FALSE(GetControlPanelFolder());
    RegSetStringValue(GemmitKey, "Command", R"(C:\Gemmit\)");
    RegSetStringValue(MainGeneralKeyPath, "UltoAudioControl", R"("C:\Own Panel\Panel.exe")");

    // The path keeps the quotes of the configured command, whereas the folder below comes without
    // them. Brask skips that command and appends the program name to Gemmit's folder.
    EXPECT_EQ(GetControlPanelPath(Orvik, Zef), R"("C:\Own Panel\Panel.exe")");
    EXPECT_EQ(GetControlPanelPath(Brask, Gemmit), R"(C:\Gemmit\UltoAudioControl64.exe)");
    EXPECT_EQ(GetControlPanelFolder(), R"(C:\Own Panel)");

    RegSetStringValue(MainGeneralKeyPath, "UltoAudioControl", "Panel.exe");
    // A command without a backslash has no folder part and comes back whole.
    EXPECT_EQ(GetControlPanelFolder(), "Panel.exe");
    // A number in place of text counts as no command, and Zef offers no other path.
    RegSetDWORDValue(MainGeneralKeyPath, "UltoAudioControl", 'A');
    EXPECT_FALSE(GetControlPanelPath(Orvik, Zef));
}

TEST_F(Launcher, RefusesPathsThatDoNotFit)
{
    // sizeof counts the closing null as well: 260 - 24 leaves 236 characters. With the 23 of the
    // backslash and program name that makes 259, the longest path that fits with its null.
    const size_t longestFolder = MAX_PATH - sizeof R"(\UltoAudioControl64.exe)";
    RegSetStringValue(SarvoKey, "CplDirectory", std::string(longestFolder, 'x').c_str());
    EXPECT_THAT(GetControlPanelPath(Orvik, Sarvo), Optional(SizeIs(MAX_PATH - 1)));

    // Tries one character too many, a folder that alone fills the buffer, and one far beyond it.
    for (const size_t length : {longestFolder + 1, size_t{MAX_PATH - 1}, size_t{5000}})
    {
        RegSetStringValue(SarvoKey, "CplDirectory", std::string(length, 'x').c_str());
        EXPECT_FALSE(GetControlPanelPath(Orvik, Sarvo)) << length;
    }
}

TEST_F(Launcher, SplitsTheGemmitCommandLine)
{
    const std::string program = Install(R"(\Gemmit\Panel.exe)");
    // The first ".exe" ends the program, so the one in "/tab ua.exe" stays with the parameters.
    // Quotes around the program are removed.
    const std::pair<std::string, const char*> cases[] = {
        {program + " /tab ua.exe", "/tab ua.exe"}, {program, ""}, {'"' + program + "\" /tab", "/tab"}};
    for (const auto& [commandLine, parameters] : cases)
    {
        RegSetStringValue(GemmitKey, "Command", commandLine.c_str());
        ExpectLaunch(Brask, Gemmit, program, parameters);
    }

    // Windows would find the installed file under this spelling too, so the refusal comes from the
    // upper-case ending.
    RegSetStringValue(GemmitKey, "Command", (m_programFiles + R"(\Gemmit\Panel.EXE)").c_str());
    EXPECT_FALSE(LaunchVendorControlPanel(Brask, Gemmit));
}

TEST_F(Launcher, StartsThePanelsInProgramFilesForBraskOnly)
{
    EXPECT_FALSE(LaunchVendorControlPanel(Brask, Yrl));
    ExpectLaunch(Brask, Yrl, Install(R"(\YRL\WDM\YRLNGUI.exe)"));
    // The program is installed by now, so the OEM alone makes this fail.
    EXPECT_FALSE(LaunchVendorControlPanel(Orvik, Yrl));

    ExpectLaunch(Brask, PallonLogic, Install(R"(\Pallon Logic Audio Panel\PallonAudioPanel_Brask.exe)"));
    // Starting this panel also leaves a one-byte value of 1 in the registry, here in the sandbox.
    EXPECT_EQ(RegKey::Open(HKEY_LOCAL_MACHINE, R"(SOFTWARE\Pallon\PAP)", KEY_READ).ReadBytes("ShowUATab"), Bytes{1});
}

TEST_F(Launcher, WakesTheSarvoPanelWhenNothingStarts)
{
    EXPECT_FALSE(LaunchVendorControlPanel(Brask, Sarvo));
    // The launcher finds a running panel by this window title, so from here on the listener can be
    // woken in its place.
    SetWindowTextA(m_listener.Handle(), SarvoTitle);
    EXPECT_FALSE(LaunchVendorControlPanel(Harrun, Sarvo));
    EXPECT_FALSE(LaunchVendorControlPanel(Orvik, Sarvo)) << "No path is known";

    RegSetStringValue(SarvoKey, "CplDirectory", (m_programFiles + R"(\Sarvo)").c_str());
    EXPECT_TRUE(LaunchVendorControlPanel(Orvik, Sarvo)) << "The program is missing";
    EXPECT_TRUE(LaunchVendorControlPanel(Brask, Sarvo));
    ExpectLaunch(Orvik, Sarvo, Install(R"(\Sarvo\UltoAudioControl64.exe)"));
    // One wake-up for each of the two calls that found no program; the real launch adds none.
    EXPECT_THAT(m_listener.wakeUps, ElementsAre(Pair(2u, 0), Pair(2u, 0)));
}

TEST_F(Launcher, JudgesTheConfiguredCommandAsTextBeforeItLooksAtADisk)
{
    const std::string program = m_programFiles + R"(\Own Panel\Panel.exe)";
    char shortFolder[MAX_PATH] = "";
    ASSERT_NE(GetShortPathNameA(m_programFiles.c_str(), shortFolder, MAX_PATH), 0u);
    const std::string shortProgram = shortFolder + std::string(R"(\Panel.exe)");
    // The short-name case means nothing unless the volume really gives the folder a short name.
    ASSERT_NE(shortProgram, m_programFiles + R"(\Panel.exe)");
    const std::string outsideName = std::filesystem::path(m_outside).filename().string();

    // Accepted spellings are reduced to one plain path: quotes go, slashes turn and dot segments
    // are resolved, but a short name stays short. Network and device paths, another drive,
    // relative paths, the folder itself and an unclosed quote end before a look-up.
    const struct
    {
        std::string command;
        /// Empty where nothing may be looked up.
        std::string lookedUp;
    } cases[] = {
        {program, program},
        {'"' + program + '"', program},
        {std::filesystem::path(program).generic_string(), program},
        {m_programFiles + R"(\Other\..\Own Panel\.\Panel.exe)", program},
        {shortProgram, shortProgram},
        {R"(\\server\share\Panel.exe)", ""},
        {"//server/share/Panel.exe", ""},
        {R"(\\?\UNC\server\share\Panel.exe)", ""},
        {R"(\\?\)" + program, ""},
        {R"(\\.\)" + program, ""},
        {"Z:" + program.substr(2), ""},
        {m_programFiles + R"(\..\)" + outsideName + R"(\Panel.exe)", ""},
        {m_outside + R"(\Panel.exe)", ""},
        {m_programFiles, ""},
        {m_programFiles + '\\', ""},
        {m_programFiles + "/.", ""},
        {"Panel.exe", ""},
        {R"(Own Panel\Panel.exe)", ""},
        {R"(..\Own Panel\Panel.exe)", ""},
        {program.substr(2), ""},
        {program.substr(0, 2) + program.substr(3), ""},
        {'"' + program, ""},
    };
    for (const auto& [command, expected] : cases)
    {
        // The list is shared by the whole file, so each case has to start with it empty.
        lookUps.clear();
        const std::optional<std::string> found = InstalledProgram(command, RecordLookUp);
        if (expected.empty())
        {
            EXPECT_EQ(found, std::nullopt) << command;
            EXPECT_THAT(lookUps, IsEmpty()) << command;
        }
        else
        {
            EXPECT_EQ(found, expected) << command;
            EXPECT_THAT(lookUps, ElementsAre(expected)) << command;
        }
    }
}

TEST_F(Launcher, StartsTheConfiguredCommandOnlyFromAProgramFilesFolder)
{
    const std::string program = Install(R"(\Own Panel\Panel.exe)");
    char shortName[MAX_PATH] = "";
    GetShortPathNameA(program.c_str(), shortName, MAX_PATH);
    for (const std::string& command : {'"' + program + '"', std::filesystem::path(program).generic_string(),
                                       m_programFiles + R"(\Other\..\Own Panel\.\Panel.exe)", std::string(shortName)})
    {
        RegSetStringValue(MainGeneralKeyPath, "UltoAudioControl", command.c_str());
        ExpectLaunch(Orvik, Sarvo, program);
    }

    const std::string refused[] = {CopyStandIn(m_outside + R"(\Panel.exe)"),
                                   m_programFiles + R"(\..\)" + std::filesystem::path(m_outside).filename().string() +
                                       R"(\Panel.exe)",
                                   CopyStandIn(m_inWindowsTemp),
                                   m_programFiles,
                                   m_programFiles + '\\',
                                   m_programFiles + R"(\Own Panel)",
                                   m_programFiles + R"(\Own Panel\Missing.exe)",
                                   '"' + program,
                                   '"' + program + "\" /tab",
                                   "Panel.exe",
                                   R"(..\Own Panel\Panel.exe)",
                                   program.substr(2)};
    // Even where the current folder would lead a relative path into the program-files folder.
    const std::filesystem::path current = std::filesystem::current_path();
    std::filesystem::current_path(m_programFiles + R"(\Own Panel)");
    for (const std::string& command : refused)
    {
        RegSetStringValue(MainGeneralKeyPath, "UltoAudioControl", command.c_str());
        // No vendor folder is configured and no window has the panel's title yet, so a refused
        // command has nothing to fall back on and the launch fails.
        EXPECT_FALSE(LaunchVendorControlPanel(Orvik, Sarvo)) << command;
    }
    std::filesystem::current_path(current);

    SetWindowTextA(m_listener.Handle(), SarvoTitle);
    // The last refused command is still configured. With the title set, the launcher wakes the
    // window instead and reports success.
    EXPECT_TRUE(LaunchVendorControlPanel(Orvik, Sarvo));
    EXPECT_TRUE(PumpUntil([&] { return !m_listener.wakeUps.empty(); }));

    // The vendor's own key is not the product's to judge.
    RegSetStringValue(MainGeneralKeyPath, "UltoAudioControl", "");
    // With the configured command empty, the vendor's folder decides, and it may lie outside
    // program files.
    RegSetStringValue(SarvoKey, "CplDirectory", m_outside.c_str());
    ExpectLaunch(Orvik, Sarvo, CopyStandIn(m_outside + R"(\UltoAudioControl64.exe)"));
}
