/*
 * Runs the host program as a command line would and judges it by its exit code, its output and the
 * picture it saves. `RunHost` collects the first two, `ExpectRefusal` checks a failed run and
 * `TakeScreenshot` decodes the picture of a successful one. The fixture erases the registry around
 * each test, so whatever is found there afterwards was left by that test's own runs.
 */
#include "base/Text.h"
#include "framework/drawing/Png.h"
#include "host/PluginLibrary.h"
#include "presets/formats/WholeFile.h"
#include "simulator/audio/SimulatedMachine.h"
#include "support/TemporaryFolder.h"
#include "system/FreshMachine.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <set>

namespace
{

using testing::HasSubstr;

struct Outcome
{
    int exitCode;
    std::string output;
};

/// The output is that of both streams.
Outcome RunHost(const std::string& arguments, const std::string& program = "UltoAudioHost.exe")
{
    // The error stream is joined to the output, since a pipe opened this way carries only the
    // latter. Text mode turns line ends into a single '\n', which `ExpectRefusal` counts.
    FILE* pipe = _popen((program + " " + arguments + " 2>&1").c_str(), "r");
    std::string output;
    // The character is kept as an int, so that the byte 0xFF is not mistaken for the end.
    for (int character; (character = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(character);
    // The pipe has been read to its end by now, so the host cannot hang on a full pipe while
    // `_pclose` waits for it.
    return {_pclose(pipe), output};
}

void ExpectRefusal(const Outcome& outcome, const std::string& reason)
{
    EXPECT_EQ(outcome.exitCode, EXIT_FAILURE) << reason;
    EXPECT_THAT(outcome.output, HasSubstr(reason));
    // Exactly one line end: a second message or a help text after the reason would fail.
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
}

class HostProgram : public testing::Test
{
protected:
    Surface TakeScreenshot(const std::string& arguments) const
    {
        // The blank in the name is there to make the quotes around the argument matter.
        const std::string file = folder.PathOf("the panel.png");
        const Outcome outcome = RunHost(arguments + " --screenshot \"" + file + "\"");
        EXPECT_EQ(outcome.exitCode, EXIT_SUCCESS) << outcome.output;
        return DecodePng(ReadWholeFile(file).value()).value();
    }

    FreshMachine machine;
    TemporaryFolder folder;
};

TEST_F(HostProgram, HelpNamesEveryOption)
{
    const Outcome outcome = RunHost("--help");
    EXPECT_EQ(outcome.exitCode, EXIT_SUCCESS);
    for (const char* option : {"--variant", "--endpoint", "--dpi", "--simulate", "--screenshot", "--help"})
        EXPECT_THAT(outcome.output, HasSubstr(option));
}

TEST_F(HostProgram, RefusesAWrongCommandLineInOneLine)
{
    // Each reason is a part of the message that only the intended check would give. "--screenshot
    // --simulate" shows that an option is not swallowed as a value, "96x" that trailing characters
    // count, and "YA151" that a longer name does not pass for YA15. The endpoint "speakers" is
    // wrong in form, while "3" and "{gone}" are well formed but match no endpoint.
    const std::pair<const char*, const char*> cases[] = {
        {"--simulated", "no option '--simulated'"},
        {"--variant", "--variant needs a value"},
        {"--screenshot --simulate", "--screenshot needs a value"},
        {"--dpi 96x", "not '96x'"},
        {"--dpi 0", "not '0'"},
        {"--endpoint speakers", "not 'speakers'"},
        {"--variant YA151", "no variant 'YA151'"},
        {"--variant YB01", "no layout for the variant YB01"},
        {"--simulate --endpoint 3", "endpoint '3'"},
        {"--simulate --endpoint {gone}", "endpoint '{gone}'"},
        {"--screenshot C:\\nowhere\\panel.png", "could not be saved as 'C:\\nowhere\\panel.png'"},
    };
    for (const auto& [arguments, reason] : cases)
        ExpectRefusal(RunHost(arguments), reason);
}

TEST_F(HostProgram, RefusesAMissingADamagedAndAForeignLibraryInOneLine)
{
    // The folder gets the host and this library, but not the plug-in. The three runs then go
    // through the stages of loading in turn: no file, a file that is no library, and a real
    // library without the entry points. The last copy overwrites the damaged file.
    for (const char* file : {"UltoAudioHost.exe", "KorvaGUILib64.dll"})
        ASSERT_TRUE(CopyFileA(file, folder.PathOf(file).c_str(), FALSE));
    const std::string program = folder.PathOf("UltoAudioHost.exe");
    const std::string library = folder.PathOf(PluginLibrary::FileName);

    ExpectRefusal(RunHost("", program), "UltoAudioOnI64.dll is neither");
    ASSERT_TRUE(WriteWholeFile(library, AsBytes("damaged")));
    ExpectRefusal(RunHost("", program), "UltoAudioOnI64.dll could not be loaded");
    ASSERT_TRUE(CopyFileA("KorvaGUILib64.dll", library.c_str(), FALSE));
    ExpectRefusal(RunHost("", program), "UltoAudioOnI64.dll has no entry point KP_");
}

TEST_F(HostProgram, ScreenshotShowsThePanelThatTheOptionsChoose)
{
    // Sizes grow with the resolution. At 144 dpi the factor is 1.5, so the 650 by 679 pixels of
    // the default panel become 975 by 1018.5, rounded to 1019.
    const std::pair<std::string, PixelPoint> cases[] = {
        {"--dpi 144", MakePoint(975, 1019)},
        {"--variant YA01 --dpi 120 --endpoint 0", MakePoint(498, 339)},
        {"--variant YA16 --dpi 144 --endpoint " + SimulatedSpeakers().Id(), MakePoint(650, 371)},
    };
    for (const auto& [arguments, size] : cases)
    {
        const Surface picture = TakeScreenshot("--simulate " + arguments);
        EXPECT_EQ(SizeOf(picture.Bounds()), size) << arguments;
        // A picture of the right size may still be empty, so it must have more than 100 different
        // colours as well.
        EXPECT_GT(std::set(picture.Pixels().begin(), picture.Pixels().end()).size(), 100U) << "It is blank";
    }
}

TEST_F(HostProgram, SimulatesNothingUnlessAskedTo)
{
    EXPECT_EQ(SizeOf(TakeScreenshot("").Bounds()), MakePoint(650, 679));

    // These checks come after the host has exited, because `RunHost` returns only then.
    EXPECT_THAT(SimulatedEndpoint::List(), testing::IsEmpty());
    EXPECT_FALSE(RegKey::Open(HKEY_LOCAL_MACHINE, SimulatorKeyPath, KEY_READ));
    EXPECT_FALSE(RegValueExists("SOFTWARE\\Korva Audio\\UltoAudio\\General", "Property1"));
}

} // namespace
