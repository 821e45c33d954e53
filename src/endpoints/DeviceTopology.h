#pragma once

#include "base/Com.h"

#include <devicetopology.h>

/// `KSNODETYPE_SUM`, the subtype of a part that mixes its inputs.
inline constexpr GUID SumNodeType{0xDA441A60, 0xC556, 0x11D0, {0x8A, 0x2B, 0x00, 0xA0, 0xC9, 0x25, 0x5A, 0xC1}};
