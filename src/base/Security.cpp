#include "base/Security.h"

#include "base/Handles.h"

#include <sddl.h>

namespace
{

// Not statics of the function: the runtime that would guard those keeps a TLS index and handles for ever once used,
// even after the library has been unloaded.
INIT_ONCE BuiltOnce = INIT_ONCE_STATIC_INIT;
LocalMemory<void> Descriptor;
SECURITY_ATTRIBUTES Attributes{sizeof Attributes, nullptr, FALSE};

BOOL CALLBACK BuildDescriptor(INIT_ONCE*, void*, void**)
{
    // Protected, so that a parent key adds no account; inheritable, so that subkeys made with default security stay
    // readable for the audio engine.
    constexpr const char* Rights = "D:P(A;CI;GA;;;SY)(A;CI;GA;;;BA)(A;CI;GA;;;LS)(A;CI;GA;;;IU)";

    ConvertStringSecurityDescriptorToSecurityDescriptorA(Rights, SDDL_REVISION_1, OutHandle(Descriptor), nullptr);
    Attributes.lpSecurityDescriptor = Descriptor.get();
    return TRUE;
}

} // namespace

SECURITY_ATTRIBUTES* SharedSecurityAttributes()
{
    InitOnceExecuteOnce(&BuiltOnce, BuildDescriptor, nullptr, nullptr);
    return Descriptor ? &Attributes : nullptr;
}
