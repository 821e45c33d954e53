#include "plugin/launcher/VendorPanels.h"

#include "base/FilePaths.h"
#include "base/RegKey.h"
#include "base/Security.h"
#include "base/Text.h"
#include "catalog/KeyPaths.h"

#include <algorithm>

#include <shellapi.h>
#include <shlobj.h>

namespace
{

using Path = std::optional<std::string>;

/// `ShellExecuteA` reports its errors with the results up to this one.
constexpr INT_PTR LastShellError = 32;
/// Asks the Sarvo panel to come forward.
constexpr WPARAM SarvoShowRequest = 2;

uint32_t InitVendorControlPanelMessage()
{
    return RegisterWindowMessageA("{25CB91DC-741D-4279-890F-7FD4008A89A5}");
}

Path Append(Path path, std::string_view tail)
{
    if (path && path->append(tail).size() >= MAX_PATH)
        return std::nullopt;
    return path;
}

Path ReadPath(const RegKey& key, const char* name)
{
    Bytes data;
    DWORD type = REG_NONE;
    if (key.Read(name, data, &type) != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;

    const std::string_view text = UpToTerminator(AsText(data));
    return text.empty() || text.size() >= MAX_PATH ? Path() : std::string(text);
}

Path InProgramFiles(std::string_view tail)
{
    char folder[MAX_PATH];
    if (!SHGetSpecialFolderPathA(nullptr, folder, CSIDL_PROGRAM_FILES, FALSE))
        return std::nullopt;
    return Append(folder, tail);
}

/// The folders that only an administrator can write to, each in its long form and in its short one, without a closing
/// backslash.
std::vector<std::string> ProgramFilesFolders()
{
    std::vector<std::string> folders;
    for (const int id : {CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILESX86})
    {
        char folder[MAX_PATH];
        if (!SHGetSpecialFolderPathA(nullptr, folder, id, FALSE))
            continue;
        for (const auto form : {GetLongPathNameA, GetShortPathNameA})
        {
            char named[MAX_PATH];
            const DWORD length = form(folder, named, MAX_PATH);
            if (length == 0 || length >= MAX_PATH)
                continue;
            std::string_view path(named, length);
            if (path.ends_with('\\'))
                path.remove_suffix(1);
            folders.emplace_back(path);
        }
    }
    return folders;
}

bool IsInsideOneOf(std::string_view path, const std::vector<std::string>& folders)
{
    return std::ranges::any_of(folders, [path](std::string_view folder) {
        return path.size() > folder.size() + 1 && path[folder.size()] == '\\' &&
               EqualsNoCase(path.substr(0, folder.size()), folder);
    });
}

Path ConfiguredCommand()
{
    return ReadPath(RegKey::Create(HKEY_LOCAL_MACHINE, MainGeneralKeyPath, KEY_READ, SharedSecurityAttributes()),
                    "UltoAudioControl");
}

Path SarvoFolder()
{
    const RegKey key = RegKey::Open(HKEY_LOCAL_MACHINE, R"(SOFTWARE\Sarvo\Audio\GUI_INFORMATION)", KEY_READ);
    return Append(ReadPath(key, "CplDirectory"), "\\");
}

Path GemmitFolder()
{
    return InProgramFiles(R"(\Gemmit\UltoAudio\)");
}

Path GemmitCommandLine()
{
    return ReadPath(RegKey::Open(HKEY_LOCAL_MACHINE, R"(SOFTWARE\Gemmit\Audio\Control Panel\Open)", KEY_READ),
                    "Command");
}

bool Start(const Path& file, const char* parameters = nullptr)
{
    return file && reinterpret_cast<INT_PTR>(
                       ShellExecuteA(nullptr, "open", file->c_str(), parameters, nullptr, SW_HIDE)) > LastShellError;
}

bool StartGemmitPanel()
{
    constexpr std::string_view Extension = ".exe";
    constexpr size_t ShortestCommandLine = 6;

    const std::string commandLine = GemmitCommandLine().value_or("");
    const size_t extension = commandLine.find(Extension);
    if (extension == std::string::npos || commandLine.size() < ShortestCommandLine)
        return false;

    // What follows the extension is a blank or a closing quote, whose opening one is no part of the file's name.
    const size_t fileStart = commandLine.starts_with('"') ? 1 : 0;
    const size_t fileEnd = extension + Extension.size();
    const std::string parameters = commandLine.substr(std::min(fileEnd + 1, commandLine.size()));
    return Start(commandLine.substr(fileStart, fileEnd - fileStart), parameters.c_str());
}

bool WakeSarvoPanel()
{
    const HWND panel = FindWindowExA(nullptr, nullptr, nullptr, "Sarvo HD Audio CPL for Vista");
    if (panel)
        PostMessageA(panel, VendorControlPanelMessage, SarvoShowRequest, 0);
    return panel != nullptr;
}

bool StartPallonPanel()
{
    // Without the value the panel still opens, on another page.
    RegKey::Create(HKEY_LOCAL_MACHINE, R"(SOFTWARE\Pallon\PAP)", KEY_WRITE).WriteBytes("ShowUATab", Bytes{1});
    return Start(InProgramFiles(R"(\Pallon Logic Audio Panel\PallonAudioPanel_Brask.exe)"));
}

/// The panel that the vendor installs for the product.
Path VendorPanelProgram(EOemId oem, ECodecVendorId codecVendor)
{
    return Append(GetVendorPanelFolder(oem, codecVendor),
                  Is64BitProcessor() ? "UltoAudioControl64.exe" : "UltoAudioControl.exe");
}

bool LaunchForBrask(ECodecVendorId codecVendor)
{
    switch (codecVendor)
    {
    case ECodecVendorId::Gemmit:
        return StartGemmitPanel();
    case ECodecVendorId::Sarvo:
        return WakeSarvoPanel();
    case ECodecVendorId::Yrl:
        return Start(InProgramFiles(R"(\YRL\WDM\YRLNGUI.exe)"));
    case ECodecVendorId::PallonLogic:
        return StartPallonPanel();
    default:
        return false;
    }
}

} // namespace

const uint32_t VendorControlPanelMessage = InitVendorControlPanelMessage();

std::optional<std::string> InstalledProgram(std::string_view command, FileLookUp lookUp)
{
    if (command.size() >= 2 && command.front() == '"' && command.back() == '"')
        command = command.substr(1, command.size() - 2);

    const Path path = NormalisedFullPath(command);
    if (!path)
        return std::nullopt;
    const std::vector<std::string> folders = ProgramFilesFolders();
    if (!IsInsideOneOf(*path, folders))
        return std::nullopt;
    Path file = lookUp(*path);
    return file && IsInsideOneOf(*file, folders) ? file : std::nullopt;
}

bool LaunchVendorControlPanel(EOemId oem, ECodecVendorId codecVendor)
{
    if (oem == EOemId::Brask)
        return LaunchForBrask(codecVendor);
    if (oem != EOemId::Orvik || codecVendor != ECodecVendorId::Sarvo)
        return false;

    if (const Path command = ConfiguredCommand())
        return Start(InstalledProgram(*command)) || WakeSarvoPanel();
    const Path path = VendorPanelProgram(oem, codecVendor);
    return path && (Start(path) || WakeSarvoPanel());
}

std::optional<std::string> GetControlPanelPath(EOemId oem, ECodecVendorId codecVendor)
{
    if (Path command = oem == EOemId::Brask ? Path() : ConfiguredCommand())
        return command;
    return VendorPanelProgram(oem, codecVendor);
}

std::optional<std::string> GetControlPanelFolder()
{
    Path command = ConfiguredCommand();
    if (!command)
        return std::nullopt;
    std::erase(*command, '"');
    return command->substr(0, command->rfind('\\'));
}

std::optional<std::string> GetVendorPanelFolder(EOemId oem, ECodecVendorId codecVendor)
{
    if (codecVendor == ECodecVendorId::Sarvo && (oem == EOemId::Harrun || oem == EOemId::Orvik))
        return SarvoFolder();
    if (codecVendor == ECodecVendorId::Gemmit && oem == EOemId::Harrun)
        return GemmitFolder();
    if (codecVendor == ECodecVendorId::Gemmit && oem == EOemId::Brask)
        return GemmitCommandLine();
    return std::nullopt;
}

std::optional<std::string> GetVendorPanelInstallFolder(EOemId oem, ECodecVendorId codecVendor)
{
    if (oem != EOemId::Harrun && oem != EOemId::Brask)
        return std::nullopt;
    if (codecVendor == ECodecVendorId::Gemmit)
        return GemmitFolder();
    return codecVendor == ECodecVendorId::Sarvo ? SarvoFolder() : std::nullopt;
}

bool Is64BitProcessor()
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ||
           system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_IA64;
}
