#pragma once

#include <cstddef>

/// Blocks that a plug-in hands over to its host, which may run on another heap.
class KCMemUtils
{
public:
    /// Null when there is no memory.
    static char* NewKTPtr(size_t size);
    static void DisposeKTPtr(char* block);
};
