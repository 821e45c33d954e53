#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>

/// Nothing for a file that cannot be read, is empty, or has 2 GB or more.
std::optional<Bytes> ReadWholeFile(const std::string& path);

/// Creates the file or replaces it in one step: a failure leaves what was there. Empty contents are refused.
bool WriteWholeFile(const std::string& path, ByteView contents);
