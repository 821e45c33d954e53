#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The texts of one `Preset` element.
struct XmlPresetElement
{
    std::string name;
    std::string genericType;
    std::string pluginName;
    std::string values;
};

struct XmlPresetDocument
{
    std::vector<XmlPresetElement> presets;
    /// Empty when the whole document was read.
    std::string error;
};

/// The text is in the system's code page; what is read from it, in the calling thread's.
/// Nothing when there is no parser to be had: on a thread that has not entered COM, and on other systems than Windows.
std::optional<XmlPresetDocument> ParseXmlPresetDocument(std::string_view text);
