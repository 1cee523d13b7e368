#pragma once

#include <ctime>

namespace brumvex {

// Processor time, in milliseconds. Unlike a frame's time on the wall clock, it hardly depends on how busy the machine
// is.

inline double ProcessorMilliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// What the calling thread alone has spent: for drawing, the part that the rasteriser's threads cannot share.
inline double ThreadMilliseconds()
{
    return ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// What every thread of the process has spent: the main thread's and the rasteriser's.
inline double ProcessMilliseconds()
{
    return ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

} // namespace brumvex
