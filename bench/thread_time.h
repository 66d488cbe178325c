#pragma once

#include <ctime>

/// This thread's CPU time in seconds: what it spent itself, without waits and without other threads.
inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
