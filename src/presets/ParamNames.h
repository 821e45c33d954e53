#pragma once

// These look into the global parameter maps, which fill themselves without a lock: one thread at a time.

#include <cstdint>
#include <optional>
#include <string>

/// The catalogue's name, such as "UAAP_BAND1_ACTIVE", or "<Unknown 99999>". Where families share an id, render comes
/// before voice capture, and that before speech capture.
std::string GetParamName(uint32_t id);

/// The name for people: "BAND1 ACTIVE".
std::string GetParamDisplayName(uint32_t id);

/// The parameter at a position of an XML preset's value list. An unknown position is reported on standard output.
std::optional<uint32_t> RenderXmlIndexToParamID(uint32_t xmlIndex);
std::optional<uint32_t> VoiceXmlIndexToParamID(uint32_t xmlIndex);
std::optional<uint32_t> SpeechXmlIndexToParamID(uint32_t xmlIndex);
