#pragma once

namespace engine {

class Component;

/// Starts and ticks the enabled components, in the order in which they were enabled. For the engine's own use.
class Ticker {
public:
    static void Add(Component& component);
    static void Remove(Component& component);

    /// Runs `OnStarted` for every component that waits for it, also for those that these hooks make.
    static void StartNewcomers();
    static void Tick();
    static void LateTick();

    /// These reach every created component on an active object, enabled or not.
    static void TellPaused(bool paused);
    static void TellQuit();

private:
    static void CloseGaps();
};

}  // namespace engine
