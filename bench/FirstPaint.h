#pragma once

#include "bench/Timing.h"
#include "channel/SharedMemory.h"

/// What a run of `FirstPaint.exe` tells the program that started it.
struct FirstPaintResult
{
    Seconds time;
    /// Working sets, in bytes.
    size_t emptyWindowMemory;
    size_t panelMemory;
};

/// Both programs open one, and the starter keeps its own until it has read the result.
class FirstPaintLink
{
public:
    FirstPaintLink() { Require(m_memory.IsOpen(), "The link to FirstPaint.exe could not be opened"); }

    FirstPaintResult& Result() const { return *reinterpret_cast<FirstPaintResult*>(m_memory.GetBytes().data()); }

private:
    const CSharedMemory m_memory{"UltoAudioBench_FirstPaint", sizeof(FirstPaintResult), /*global*/ false};
};
