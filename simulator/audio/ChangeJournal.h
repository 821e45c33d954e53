#pragma once

// Every change to the simulated machine is numbered and written down, so that each process can notify its own clients
// of them all, in order, and with the context that each was made in.

#include <wtypes.h>

#include <cstdint>
#include <optional>
#include <string_view>

struct AudioChange
{
    enum class Kind
    {
        Added,
        Removed,
        State,
        Default,
        Property,
        Volume,
        Part
    };

    Kind kind;
    /// The new state, the data flow of the new default, or the number of the part.
    uint32_t detail = 0;
    PROPERTYKEY key = {};
    GUID context = {};
    DWORD processId = GetCurrentProcessId();
    char endpointId[64] = {};
};

void RecordChange(std::string_view endpointId, AudioChange change);

/// Changes are numbered from 1.
uint32_t LatestChangeNumber();
/// The journal is a ring: a reader that falls hundreds of changes behind finds a later one in place of an early one.
std::optional<AudioChange> ReadChange(uint32_t number);
