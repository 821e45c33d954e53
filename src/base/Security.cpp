#include "base/Security.h"

#include "base/Handles.h"

#include <sddl.h>

namespace
{

LocalMemory<void> BuildDescriptor()
{
    // Protected, so that a parent key adds no account; inheritable, so that subkeys made with default security stay
    // readable for the audio engine.
    constexpr const char* Rights = "D:P(A;CI;GA;;;SY)(A;CI;GA;;;BA)(A;CI;GA;;;LS)(A;CI;GA;;;IU)";

    LocalMemory<void> descriptor;
    ConvertStringSecurityDescriptorToSecurityDescriptorA(Rights, SDDL_REVISION_1, Out(descriptor), nullptr);
    return descriptor;
}

} // namespace

SECURITY_ATTRIBUTES* SharedSecurityAttributes()
{
    static const LocalMemory<void> descriptor = BuildDescriptor();
    static SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.get(), FALSE};
    return descriptor ? &attributes : nullptr;
}
