#pragma once

// The results, as a Markdown table on the standard output.

#include "bench/Timing.h"

#include <optional>
#include <string>

/// A row without a verdict is there to be read beside the others, and has no target.
struct Row
{
    std::string work;
    std::string measured;
    std::string floor = {};
    std::string ratio = {};
    std::string target = {};
    std::optional<bool> met = {};
};

/// What the same machine needed, in the same run, for the least that the work could be.
struct Floor
{
    const char* name;
    Seconds time;
    /// What follows a multiple of it.
    const char* unit = "x";
};

inline Floor RegistryReadFloor(Seconds time)
{
    return {"R, one registry read", time, "R"};
}

void PrintHeading();
void PrintRow(const Row& row);
/// The target is the greatest multiple of the floor that meets it.
void PrintTime(const std::string& work, Seconds time, const Floor& floor, double target);

std::string FormatTime(Seconds time);
