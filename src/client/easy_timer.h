#pragma once

#include "platform/timer.h"

/// Timers in milliseconds of real time. The action runs between frames, so it only posts to the main-thread queue.
namespace QEL::Client::EasyTimer {

inline platform::Timer SetTimeout(std::function<void()> action, double milliseconds)
{
    return platform::Timer::After(milliseconds / 1000, std::move(action));
}

inline platform::Timer SetInterval(std::function<void()> action, double milliseconds)
{
    return platform::Timer::Every(milliseconds / 1000, std::move(action));
}

}  // namespace QEL::Client::EasyTimer
