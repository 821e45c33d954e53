#pragma once

#include "catalog/APOType.h"

#include <string>

struct DecoratedChannelName
{
    /// The base name for stream 0, and "<base name>;<stream>" for every other.
    std::string name;
    uint32_t stream = 0;
};

/// Resolves "<base name>;<spec>". A spec with a brace is an endpoint id, which is looked up in the type's endpoint ID
/// list (on a thread that has entered COM); one that begins with a digit is the stream itself. Anything else, and an
/// endpoint that is not listed, means stream 0.
DecoratedChannelName DecorateChannelName(EAPOType type, std::string_view nameAndSpec);
