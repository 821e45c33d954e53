#pragma once

#include "base/Com.h"

#include <atomic>

// COM interfaces have no virtual destructor, and nothing is deleted through them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

/// `IUnknown` for a class that implements these interfaces; the first is its identity. References are counted, but it
/// is the object's owner that destroys it.
template <typename First, typename... Others>
class ComObject : public First, public Others...
{
public:
    virtual ~ComObject() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        *object = iid == __uuidof(IUnknown) || iid == __uuidof(First) ? static_cast<First*>(this) : nullptr;
        ((*object = iid == __uuidof(Others) ? static_cast<Others*>(this) : *object), ...);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
    STDMETHODIMP_(ULONG) Release() override { return --m_references; }

private:
    std::atomic<ULONG> m_references = 0;
};

#pragma GCC diagnostic pop
