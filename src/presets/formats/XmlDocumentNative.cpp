#include "presets/formats/XmlDocument.h"

std::optional<XmlPresetDocument> ParseXmlPresetDocument(std::string_view)
{
    return std::nullopt;
}
