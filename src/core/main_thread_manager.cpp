#include "core/main_thread_manager.h"

#include "base/type.h"
#include "engine/scene/frame.h"

#include <mutex>

REGISTER_TYPE(MainThreadManager);

namespace {

using Actions = std::vector<std::function<void()>>;

std::mutex m_queueLock;
Actions m_queuedEvents;

Actions TakeQueued()
{
    const std::scoped_lock lock(m_queueLock);
    return std::exchange(m_queuedEvents, {});
}

const engine::ShutdownStep DropQueued{[] { TakeQueued(); }};

}  // namespace

void MainThreadManager::QueueEvent(std::function<void()> action)
{
    const std::scoped_lock lock(m_queueLock);
    m_queuedEvents.push_back(std::move(action));
}

void MainThreadManager::Tick()
{
    std::ranges::move(TakeQueued(), std::back_inserter(m_executingEvents));
    while (!m_executingEvents.empty()) {
        const std::function<void()> action = std::move(m_executingEvents.front());
        m_executingEvents.pop_front();
        action();
    }
}
