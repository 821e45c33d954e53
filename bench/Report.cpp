#include "bench/Report.h"

#include "base/Text.h"

#include <cstdio>

namespace
{

/// With three significant digits, or all that lie before the point.
std::string FormatFigure(double value)
{
    return Format(value < 100 ? "%#.3g" : "%.0f", value);
}

} // namespace

void PrintHeading()
{
    std::puts("| work | measured | floor | ratio | target | result |\n|---|--:|---|--:|--:|---|");
}

void PrintRow(const Row& row)
{
    const char* verdict = !row.met ? "not judged" : *row.met ? "met" : "**missed**";
    std::printf("| %s | %s | %s | %s | %s | %s |\n", row.work.c_str(), row.measured.c_str(), row.floor.c_str(),
                row.ratio.c_str(), row.target.c_str(), verdict);
    std::fflush(stdout);
}

void PrintTime(const std::string& work, Seconds time, const Floor& floor, double target)
{
    const double ratio = time / floor.time;
    PrintRow({.work = work,
              .measured = FormatTime(time),
              .floor = FormatTime(floor.time) + ": " + floor.name,
              .ratio = FormatFigure(ratio) + ' ' + floor.unit,
              .target = FormatDouble(target) + ' ' + floor.unit,
              .met = ratio <= target});
}

std::string FormatTime(Seconds time)
{
    return FormatFigure(std::chrono::duration<double, std::milli>(time).count()) + " ms";
}
