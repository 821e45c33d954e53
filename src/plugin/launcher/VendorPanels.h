#pragma once

// Finds and opens the control panels of the sound-card vendors. A path that does not fit into 260 characters with its
// terminator counts as not found: cut short, it would name another file.

#include "base/FilePaths.h"
#include "catalog/GuiVariants.h"

#include <cstdint>
#include <optional>
#include <string>

/// The registered window message that wakes a running Sarvo panel; 0 when it could not be registered.
extern const uint32_t VendorControlPanelMessage;

/// True when a program was started or woken. Nothing is shown or traced on failure. The configured command is started
/// only when it names a file inside a program-files folder.
bool LaunchVendorControlPanel(EOemId oem, ECodecVendorId codecVendor);

/// Finds an existing file, and answers its full path with long names.
using FileLookUp = std::optional<std::string> (*)(std::string_view path);

/// The file that the configured command names, when it lies inside a program-files folder; its path may give that
/// folder in its long form or in its short one. Anyone may write the command, so it is judged as text first: looking up
/// a file on another machine would already hand that machine the user's network credentials. Only a path that passes is
/// looked up, with `lookUp`.
std::optional<std::string> InstalledProgram(std::string_view command, FileLookUp lookUp = ExistingFilePath);

/// The product's own control panel: the configured command (never for Brask), or else the program in the vendor's
/// folder.
std::optional<std::string> GetControlPanelPath(EOemId oem, ECodecVendorId codecVendor);
/// The folder of the configured command, without quotes and without a closing backslash.
std::optional<std::string> GetControlPanelFolder();

/// With its closing backslash. For Brask with a Gemmit codec it is the whole command line of the vendor's panel.
std::optional<std::string> GetVendorPanelFolder(EOemId oem, ECodecVendorId codecVendor);
/// Where the vendor installs its panel for Harrun and Brask, with the closing backslash.
std::optional<std::string> GetVendorPanelInstallFolder(EOemId oem, ECodecVendorId codecVendor);

bool Is64BitProcessor();
