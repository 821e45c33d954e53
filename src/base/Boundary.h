#pragma once

#include "base/Trace.h"

#include <exception>
#include <type_traits>

/// Runs code at a place that no exception may cross: an export, a window procedure, a COM callback or a thread entry.
/// An exception is traced and answered with `failure`.
template <typename Body>
std::invoke_result_t<Body> CatchAll(std::invoke_result_t<Body> failure, Body&& body) noexcept
{
    try
    {
        return body();
    }
    catch (const std::exception& error)
    {
        TRACE(TRACE_ERROR, "Unhandled exception: %s", error.what());
    }
    catch (...)
    {
        TRACE(TRACE_ERROR, "Unhandled exception");
    }
    return failure;
}

/// The same for code without a result.
template <typename Body>
void CatchAll(Body&& body) noexcept
{
    CatchAll(false, [&] {
        body();
        return true;
    });
}
