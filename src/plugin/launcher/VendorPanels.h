#pragma once

// Finds and opens the control panels of the sound-card vendors. A path that does not fit into 260 characters with its
// terminator counts as not found: cut short, it would name another file.

#include "catalog/GuiVariants.h"

#include <cstdint>
#include <optional>
#include <string>

/// The registered window message that wakes a running Sarvo panel; 0 when it could not be registered.
extern const uint32_t VendorControlPanelMessage;

/// True when a program was started or woken. Nothing is shown or traced on failure. The configured command is started
/// only when it names a file inside a program-files folder.
bool LaunchVendorControlPanel(EOemId oem, ECodecVendorId codecVendor);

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
