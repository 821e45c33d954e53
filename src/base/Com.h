#pragma once

#include "base/Handles.h"

#include <objbase.h>
#include <oleauto.h>
#include <propidl.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

template <typename Content>
using TaskMemory = UniqueHandle<Content*, CoTaskMemFree>;

using Bstr = UniqueHandle<BSTR, SysFreeString>;

/// Enters COM on the calling thread, and leaves it again only if entering succeeded. A thread that is already in an
/// apartment of the other kind stays there, and can use COM all the same. Declare it before the pointers it serves.
class ComApartment
{
public:
    explicit ComApartment(COINIT model = COINIT_APARTMENTTHREADED) : m_result(CoInitializeEx(nullptr, model)) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    ~ComApartment()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }

    HRESULT Result() const { return m_result; }

private:
    HRESULT m_result;
};

/// A PROPVARIANT that starts empty and clears itself.
struct PropVariant : PROPVARIANT
{
    PropVariant() : PROPVARIANT{} {}
    PropVariant(const PropVariant&) = delete;
    PropVariant& operator=(const PropVariant&) = delete;
    ~PropVariant() { PropVariantClear(this); }
};
