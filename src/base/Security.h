#pragma once

#include <windows.h>

/// The security of the named objects and registry keys that the product shares between processes: full access for the
/// system, administrators, the audio engine's local service account and interactive users, and none for anyone else.
/// Handles are not inherited. Valid while the library is loaded; null when the descriptor could not be built, which
/// leaves an object its creator's default security.
SECURITY_ATTRIBUTES* SharedSecurityAttributes();
