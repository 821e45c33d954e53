#pragma once

#include <cstdint>
#include <map>

/// Values by parameter id, in ascending order.
using ParamValues = std::map<uint32_t, double>;
