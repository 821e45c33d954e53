#pragma once

#include <cstddef>
#include <map>
#include <string>

inline constexpr const char* KernelHandles = "kernel handles";

/// How many threads, windows, kernel handles, GDI objects, mapped views and thread-local slots this process has, by
/// name. The windows are the calling thread's.
std::map<std::string, size_t> CountResources();

/// What is allocated from all of its heaps.
size_t CountHeapBytes();
