#pragma once

#include "engine/scene/singleton.h"

#include <deque>
#include <functional>

/// The queue through which other threads hand their results to the main thread.
class MainThreadManager : public Singleton<MainThreadManager> {
public:
    /// Safe on any thread, which is why it is static. Actions run in the order of posting, at the manager's next tick.
    /// One that throws is logged and dropped, and those behind it wait for the following frame.
    static void QueueEvent(std::function<void()> action);

protected:
    void Tick() override;

private:
    std::deque<std::function<void()>> m_executingEvents;
};
