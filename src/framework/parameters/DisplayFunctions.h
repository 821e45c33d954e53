#pragma once

#include <map>
#include <string>

/// Writes the text that shows a parameter.
using DisplayFunction = void (*)(double state, double realWorld, std::string& text);

/// The framework's own display functions, by the names that a parameter list uses.
std::map<std::string, DisplayFunction> StandardDisplayFunctions();
