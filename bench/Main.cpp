// Measures the plug-in and the control API against the simulated processor, each figure beside its floor from the same
// run. A missed target is a result like any other: the program fails only when it could not measure.

#include "base/Table.h"
#include "bench/Measurements.h"
#include "bench/Report.h"

#include <cstdio>

namespace
{

struct Measurement
{
    std::string_view name;
    void (*run)();
};

constexpr Measurement Measurements[] = {
    {"write", MeasureParameterWrite}, {"drag", MeasureEqualiserDrag}, {"click", MeasureSoundModeClick},
    {"full", MeasureFullPresetClick}, {"open", MeasureOpening},       {"idle", MeasureIdleCalls},
    {"host", MeasureIdleHost},        {"blob", MeasureBlobReading},
};

/// All of them when none is named.
std::vector<Measurement> Choose(std::span<char*> names)
{
    if (names.empty())
        return {std::begin(Measurements), std::end(Measurements)};

    std::vector<Measurement> chosen;
    for (const std::string_view name : names)
    {
        const Measurement* measurement = FindRow(Measurements, &Measurement::name, name);
        Require(measurement, "The measurements are write, drag, click, full, open, idle, host and blob");
        chosen.push_back(*measurement);
    }
    return chosen;
}

} // namespace

int main(int argumentCount, char** arguments)
{
    try
    {
        const std::vector<Measurement> chosen = Choose({arguments + 1, arguments + argumentCount});
        PrintHeading();
        for (const Measurement& measurement : chosen)
            measurement.run();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "UltoAudioBench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
