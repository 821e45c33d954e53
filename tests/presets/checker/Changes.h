#pragma once

// For tables that spoil a valid set and state the report that follows.

#include "presets/Samples.h"

#include <functional>

using Lines = std::vector<std::string>;

/// Fails the test when the report does not end its last line.
Lines LinesOf(std::string_view report);

CUltoAudioPreset AsDefault(CUltoAudioPreset preset, bool isDefault = true);
CUltoAudioPreset Named(CUltoAudioPreset preset, std::string name);

struct Place
{
    int32_t output;
    int32_t sound;
    uint32_t mask = SUBTYPE_BASE;
};

using Change = std::function<void(CUltoAudioPresetSet&)>;

Change Put(Place place, uint32_t id, double value);
Change Drop(Place place, uint32_t id);
Change ToggleDefault(Place place);
Change Rename(Place place, std::string name);
Change Remove(Place place);
/// Appends a copy of the preset, under another address and mask if they are given.
Change Duplicate(Place place, std::optional<Place> copyAt = std::nullopt);
Change Product(uint32_t type, uint8_t major, uint8_t minor = 0);

struct ReportCase
{
    std::vector<Change> changes;
    Lines expected;
};

using Profile = std::function<std::string(CUltoAudioPresetSet&)>;

/// Expects an empty report for the set, and each case's lines for a copy with that case's changes.
void ExpectReports(const CUltoAudioPresetSet& valid, const Profile& profile, std::initializer_list<ReportCase> cases);
