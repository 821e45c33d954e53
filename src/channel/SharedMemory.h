#pragma once

#include "base/Handles.h"

#include <cstdint>
#include <span>
#include <string_view>

/// A named block of memory that the product's processes share. It lasts while any of them has it open.
class CSharedMemory
{
public:
    CSharedMemory() = default;
    /// Creates the block or attaches to it; `IsOpen` tells whether that worked.
    CSharedMemory(std::string_view name, uint32_t size, bool global);

    /// The name is given without its namespace. A block that is created here is all zeros, and `existed` says whether
    /// a creating call found it there. An object that is open keeps the block that it has.
    bool Open(std::string_view name, uint32_t size, bool* existed, bool global, bool create);
    void Close();

    bool IsOpen() const { return m_view != nullptr; }
    /// Empty while closed.
    std::span<uint8_t> GetBytes() const { return {m_view.get(), m_size}; }

private:
    KernelHandle m_mapping;
    MappedView<uint8_t> m_view;
    uint32_t m_size = 0;
};
