#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

/// Calls a Win32 release function on behalf of `std::unique_ptr`.
template <auto Release>
struct Releaser
{
    template <typename Handle>
    void operator()(Handle handle) const
    {
        Release(handle);
    }
};

/// Owns a handle whose empty value is null.
template <typename Handle, auto Release>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

/// An event, mutex, mapping, thread, process or token; a file too, through `OwnFile`.
using KernelHandle = UniqueHandle<HANDLE, CloseHandle>;
using ModuleHandle = UniqueHandle<HMODULE, FreeLibrary>;
using WindowHandle = UniqueHandle<HWND, DestroyWindow>;

template <typename Handle>
using GdiObject = UniqueHandle<Handle, DeleteObject>;

template <typename Layout>
using MappedView = UniqueHandle<Layout*, UnmapViewOfFile>;

template <typename Content>
using LocalMemory = UniqueHandle<Content*, LocalFree>;

/// Takes the result of `CreateFile`, which fails with INVALID_HANDLE_VALUE rather than null.
inline KernelHandle OwnFile(HANDLE file)
{
    return KernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

/// Lets a function that returns a handle through a pointer fill its owner, at the end of the full expression:
/// `OpenProcessToken(process, access, OutHandle(token));`
template <typename Owner>
class OutHandle
{
public:
    explicit OutHandle(Owner& owner) : m_owner(owner) {}
    OutHandle(const OutHandle&) = delete;
    OutHandle& operator=(const OutHandle&) = delete;
    ~OutHandle() { m_owner.reset(m_handle); }

    operator typename Owner::pointer *() { return &m_handle; }

private:
    Owner& m_owner;
    typename Owner::pointer m_handle = nullptr;
};

extern "C" IMAGE_DOS_HEADER __ImageBase;

/// The library or program that this code is linked into.
inline HMODULE ThisModule()
{
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

/// The exported function of that name, or null.
template <typename Function>
Function* FindExport(HMODULE module, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
