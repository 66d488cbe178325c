#pragma once

#include "base/describe.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

/// Behaviour on a scene object. Override the hooks that you need; what a hook throws is logged, and the frame goes on.
class Component : public Entity {
public:
    static void Describe(base::Type<Component>& type);

    Component();
    ~Component() override;

    /// A disabled component does not tick, but its routines run on and it still hears messages.
    bool IsEnabled() const { return _componentEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Runs the routine's first step inside this call. It ends, without a word, when the object is deactivated or
    /// this component is destroyed; on an inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// A routine that waits for `Seconds(seconds)` and then calls; so the call may capture `this`.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);

protected:
    /// Once, when the component is first on an active object, even if it is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, later than the call that made the component, but before it first ticks or is drawn.
    virtual void OnStarted() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void OnDisabled() {}
    /// Only if `OnCreated` ran. References to this component and its object still work here.
    virtual void OnDestroyed() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// A child of the object was added, removed, reordered, activated or deactivated. Only heard while enabled.
    virtual void OnChildrenChanged() {}

private:
    friend class RoutineRun;
    friend class SceneObject;
    friend class Ticker;

    enum class Stage : uint8_t { Fresh, Creating, Created, Ending };

    virtual void OnAttachedToObject() {}
    virtual void ClaimInstance() {}
    void DestroyNow() final;

    bool IsOnActiveObject() const;
    /// Runs whichever hooks bring the component in line with its own flag and its object's activity.
    void SyncHooks();
    void RunLastHooks();
    void RunHook(std::string_view name, void (Component::*hook)());

    std::vector<Ptr<RoutineRun>> _routineRuns;
    int _tickerSlot = -1;
    Stage _lifeStage = Stage::Fresh;
    bool _componentEnabled = true;
    bool _heardEnabled = false;
    bool _heardStarted = false;
};

}  // namespace engine

using engine::Component;
