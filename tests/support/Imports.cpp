#include "support/Imports.h"

#include <stdexcept>

namespace
{

template <typename Record>
Record* At(HMODULE module, ULONGLONG offset)
{
    return reinterpret_cast<Record*>(reinterpret_cast<BYTE*>(module) + offset);
}

void Overwrite(void*& slot, void* value)
{
    DWORD protection = 0;
    if (!VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &protection))
        throw std::runtime_error("An import could not be replaced");
    slot = value;
    VirtualProtect(&slot, sizeof slot, protection, &protection);
}

} // namespace

bool ReplaceImport(HMODULE module, std::string_view name, void* replacement)
{
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;

    bool replaced = false;
    for (const auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name != 0; ++library)
    {
        const auto* entries = At<ULONGLONG>(module, library->OriginalFirstThunk);
        for (size_t index = 0; entries[index] != 0; ++index)
        {
            if (!IMAGE_SNAP_BY_ORDINAL(entries[index]) &&
                name == At<char>(module, entries[index] + offsetof(IMAGE_IMPORT_BY_NAME, Name)))
            {
                Overwrite(At<void*>(module, library->FirstThunk)[index], replacement);
                replaced = true;
            }
        }
    }
    return replaced;
}
