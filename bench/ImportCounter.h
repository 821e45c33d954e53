#pragma once

#include <windows.h>

#include <atomic>
#include <string_view>

/// For as long as the module stays loaded, it calls the replacement in place of what it imports under that name, if it
/// imports anything under it.
void ReplaceImport(HMODULE module, std::string_view name, void* replacement);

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
