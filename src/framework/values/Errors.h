#pragma once

// The status codes of the framework and of the entry points built on it.

inline constexpr long KT_OK = 0;
inline constexpr long KT_FAILED = -1;
inline constexpr long KT_NO_PROCESS_CODE = -10;
/// A null pointer, or a number that names no parameter, controller, meter, chunk or preset.
inline constexpr long KT_BAD_ARGUMENT = -1001;
inline constexpr long KT_NOT_SUPPORTED = -1002;
inline constexpr long KT_RESOURCE_NOT_FOUND = -1003;
/// XML that does not parse, or that lacks what its reader needs.
inline constexpr long KT_BAD_XML = -1004;
inline constexpr long KT_DAMAGED_DATA = -1005;
inline constexpr long KT_GUI_NOT_READY = -3500;
inline constexpr long KT_OUT_OF_MEMORY = -5023;
inline constexpr long KT_INSTANCE_NOT_CREATED = -10001;

/// What a status code means, in a few English words.
const char* KTErrName(long error);
