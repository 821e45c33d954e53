#pragma once

#include <windows.h>

#include <functional>

/// How long a test waits for what should happen at once. Generous: it is only ever used up by a failure.
inline constexpr DWORD PatienceMs = 30'000;

/// Dispatches the messages that wait for this thread.
void PumpMessages();

/// Dispatches messages until the condition holds, and answers whether it came to. The condition is tested after each
/// batch of messages, so it must be one that a message brings about.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = PatienceMs);
