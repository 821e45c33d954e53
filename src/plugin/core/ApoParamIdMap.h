#pragma once

#include <cstdint>
#include <map>

/// From the number of a panel parameter to the id of the render processor's parameter that it stands for.
using ApoParamIdMap = std::map<uint32_t, uint32_t>;

ApoParamIdMap BuildApoParamIdMap();

/// Most parameters mean the same on both sides, but the centred dialogue gain is shifted and the leveller mode is
/// inverted.
double ToProcessorValue(uint32_t param, double panelValue);
double ToPanelValue(uint32_t param, double processorValue);
