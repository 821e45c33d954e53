#pragma once

#include <cstdint>
#include <vector>

inline constexpr uint32_t STATES_BUFFER = 0;
inline constexpr uint32_t COEFFICIENTS_BUFFER = 100;

/// Words on their way to the process code. Buffers form a chain.
struct BUFFER_HEADER
{
    uint32_t type = STATES_BUFFER;
    /// Which instance of the process code they are for.
    uint32_t target = 0;
    /// The word of the block at which they begin.
    uint32_t offset = 0;
    /// Where the block lies in the processor's memory.
    uint32_t address = 0;
    uint32_t count = 0;
    uint32_t memorySpace = 0;
    std::vector<char> data;
    BUFFER_HEADER* next = nullptr;
};

/// A block of coefficients in the processor's memory.
struct ExternalBuffer
{
    uint32_t count = 0;
    uint32_t address = 0;
    uint32_t memorySpace = 0;
};

/// Writes one coefficient in the processor's format, and answers how many bytes that took.
using CoefWriter = unsigned (*)(double value, char* destination);

struct WordFormat
{
    uint32_t size;
    CoefWriter write;
};

/// 32-bit floating point for native process code; otherwise 24-bit fractions that saturate. Both are little endian.
WordFormat GetWordFormat(bool native);
