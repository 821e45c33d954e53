#pragma once

#include "support/Imports.h"

#include <atomic>

/// Has the module add 1 to the counter whenever it calls that function of the system.
#define COUNT_CALLS(module, function, counter)                                                                         \
    ReplaceImport(module, #function, reinterpret_cast<void*>(MakeCountingCall<function, counter>(function)))

template <auto& Function, std::atomic<int>& Counter, typename Result, typename... Arguments>
auto MakeCountingCall(Result (*)(Arguments...))
{
    return +[](Arguments... arguments) {
        ++Counter;
        return Function(arguments...);
    };
}
