/*
 * Supplies the framework's ready-made formatters, which turn a parameter's state or real-world
 * value into text, and a table that finds them by name.
 */
#include "framework/parameters/DisplayFunctions.h"

#include "framework/values/Numbers.h"

namespace
{

void DisplayState(double state, double /*realWorld*/, std::string& text)
{
    text = PDoubleWithPrecision(state, 0).ToText();
}

// Each number of decimals yields a separate plain function, so its address fits DisplayFunction.
template <int Decimals>
void DisplayFloat(double /*state*/, double realWorld, std::string& text)
{
    text = PDoubleWithPrecision(realWorld, Decimals).ToText();
}

/// The foot of a meter stands for every lower level too.
void DisplayVuHold(double state, double realWorld, std::string& text)
{
    text = state > 0 ? PDoubleWithPrecision(realWorld, 1).ToText() : "-Inf";
}

// Clears the text, so that nothing from an earlier call remains.
void DisplayIgnore(double /*state*/, double /*realWorld*/, std::string& text)
{
    text.clear();
}

} // namespace

std::map<std::string, DisplayFunction> StandardDisplayFunctions()
{
    return {{"DisplayState", DisplayState},     {"DisplayFloat0", DisplayFloat<0>}, {"DisplayFloat1", DisplayFloat<1>},
            {"DisplayFloat2", DisplayFloat<2>}, {"DisplayVuHold", DisplayVuHold},   {"DisplayIgnore", DisplayIgnore}};
}
