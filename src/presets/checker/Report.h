#pragma once

// A report is a text with one line, ended by "\r\n", for each broken rule. People compare reports, so the wording of
// the lines, misspellings included, and their order are fixed.

#include "base/Text.h"
#include "presets/ParamNames.h"
#include "presets/checker/PresetSelector.h"

/// Adds the line, however long, unless the rule held; answers whether it held.
bool CheckRule(std::string& report, bool ok, const char* format, ...) PRINTF_FORMAT(3, 4);
/// The line is taken as it stands.
bool CheckRule(std::string& report, bool ok, const std::string& line);

/// Fills in a format's "%g" conversions with a full stop, whatever the host's locale, and leaves its others.
std::string FillValues(std::string format, std::initializer_list<double> values);

/// For a line that takes the preset's label, the parameter's name and its id, and then the values.
bool CheckParamRule(std::string& report, bool ok, const char* format, const CUltoAudioPreset& preset, uint32_t id,
                    std::initializer_list<double> values = {});

/// "(27, 153)", or "(none)".
std::string FormatIdList(std::span<const uint32_t> ids);
