#include "host/PanelChoice.h"

#include <gtest/gtest.h>

namespace
{

/// The panel, and those that asking for the other one three times leads through.
std::string Route(std::optional<PanelChoice> choice)
{
    std::string route;
    for (int step = 0; choice && step < 4; ++step, choice = choice->Other())
        route += (step ? " " : "") + std::string(choice->SubType());
    return route;
}

TEST(PanelChoice, GoesByTheSelectorsOfTheProductLine)
{
    const struct
    {
        const char* subType;
        int dpi;
        const char* route;
    } cases[] = {
        {"YA01", 119, "YA18"},
        {"YA01", 120, "YA23"},
        {"YA02", 143, "YA24 YA22 YA24 YA22"},
        {"YA03", 96, "YA19 YA16 YA15 YA16"},
        {"YA03", 480, "YA29 YA26 YA25 YA26"},
        {"YA05", 144, "YA14 YA13 YA14 YA13"},
        {"YB12", 120, "YB40"},
        // A concrete panel keeps its size on any screen.
        {"YA20", 96, "YA20 YA21 YA20 YA21"},
        {"YA07", 144, "YA07 YA08 YA07 YA08"},
        {"YF02", 96, "YF02"},
        {"ya15", 96, ""},
    };
    for (const auto& [subType, dpi, route] : cases)
        EXPECT_EQ(Route(PanelChoice::Resolve(subType, dpi)), route) << subType << " at " << dpi;

    EXPECT_EQ(Route(PanelChoice::Advanced(120)), "YA20 YA21 YA20 YA21");
}

} // namespace
