/*
 * Holds the enabled components in two lists: those still waiting for `OnStarted`, and those that
 * are ticked. `StartNewcomers` moves components from the first to the second. Each ticked
 * component remembers its slot, so that `Remove` needs no search.
 */
#include "engine/scene/ticker.h"

#include "engine/scene/component.h"
#include "engine/scene/guarded.h"

namespace engine {
namespace {

/// A disabled component leaves a null behind, so that a loop over the list is never disturbed.
std::vector<Component*> ticking;
bool hasGaps = false;
std::vector<Ref<Component>> newcomers;

template<class Hook>
void ForEachTicking(std::string_view name, Hook hook)
{
    // The count is fixed beforehand, so components added by a hook wait for the next pass.
    // Indexing stays valid when the vector grows, and each slot is read afresh because a hook may
    // have emptied it.
    for (size_t i = 0, count = ticking.size(); i < count; ++i) {
        if (Component* component = ticking[i])
            Guarded(name, component, [&] { hook(*component); });
    }
}

}  // namespace

void Ticker::Add(Component& component)
{
    if (!component._heardStarted) {
        newcomers.emplace_back(&component);
    } else if (component._tickerSlot < 0) {
        component._tickerSlot = static_cast<int>(ticking.size());
        ticking.push_back(&component);
    }
}

void Ticker::Remove(Component& component)
{
    if (component._tickerSlot < 0)
        return;
    ticking[std::exchange(component._tickerSlot, -1)] = nullptr;
    hasGaps = true;
}

void Ticker::StartNewcomers()
{
    while (!newcomers.empty()) {
        // The batch is taken out first, since hooks may add newcomers during the loop; the outer
        // loop then starts those as well.
        for (const Ref<Component>& component : std::exchange(newcomers, {})) {
            // Skips what was destroyed or disabled while it waited, and the second entry of a
            // component that was queued twice.
            if (!component || !component->_heardEnabled || component->_heardStarted)
                continue;
            // Must be set before `Add`, which would otherwise queue the component again.
            component->_heardStarted = true;
            Add(*component);
            component->RunHook("OnStarted", &Component::OnStarted);
        }
    }
}

void Ticker::Tick()
{
    CloseGaps();
    ForEachTicking("Tick", [](Component& component) { component.Tick(); });
}

void Ticker::LateTick()
{
    ForEachTicking("LateTick", [](Component& component) { component.LateTick(); });
}

void Ticker::TellPaused(bool paused)
{
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component)
            Guarded("OnApplicationPause", component.Get(), [&] { component->OnApplicationPause(paused); });
    }
}

void Ticker::TellQuit()
{
    for (const Ref<Component>& component : FindComponents<Component>()) {
        // The list was made before the first hook ran, so an earlier hook may have destroyed this
        // component.
        if (component)
            component->RunHook("OnApplicationQuit", &Component::OnApplicationQuit);
    }
}

void Ticker::CloseGaps()
{
    if (!std::exchange(hasGaps, false))
        return;
    std::erase(ticking, nullptr);
    // Erasing shifts the later entries: in [A, null, B], B moves from slot 2 to 1. With its old
    // number, `Remove` would write past the end.
    for (size_t i = 0; i < ticking.size(); ++i)
        ticking[i]->_tickerSlot = static_cast<int>(i);
}

}  // namespace engine
