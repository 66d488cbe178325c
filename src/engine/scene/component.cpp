/*
 * Takes a component through its life stages and calls its hooks as its own flag and its object's
 * activity change. `SyncHooks` compares the state last announced with the present one and runs the
 * hooks that close the gap. `DestroyNow` ends routines and hooks through `RunLastHooks` before it
 * detaches the component.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/scene/destroyer.h"
#include "engine/scene/guarded.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/ticker.h"

namespace engine {
namespace {

// Both parameters are taken by value, so the coroutine holds its own copies during the wait.
Routine WaitThenCall(float seconds, std::function<void()> call)
{
    co_await Seconds(seconds);
    if (call)
        call();
}

}  // namespace

void Component::Describe(base::Type<Component>& type)
{
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

Component::Component() = default;

Component::~Component()
{
    Ticker::Remove(*this);
}

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(_componentEnabled, enabled) == enabled)
        return;
    // While `OnCreated` runs, the flag is only stored; `SyncHooks` looks at it once the hook
    // returns.
    if (_lifeStage == Stage::Created)
        SyncHooks();
}

bool Component::IsActiveAndEnabled() const
{
    return _componentEnabled && IsOnActiveObject();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (IsOnActiveObject())
        return RoutineRun::Start(*this, std::move(routine));
    if (!IsDoomed() && _sceneObject)
        base::LogWarning("A routine was not started, because {} is inactive", _sceneObject->Path());
    return {};
}

void Component::StopAllRoutines()
{
    // The list is emptied before the loop, so a change to `_routineRuns` during a stop cannot
    // disturb it.
    for (const Ptr<RoutineRun>& run : std::exchange(_routineRuns, {}))
        run->Stop();
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call)
{
    return StartRoutine(WaitThenCall(seconds, std::move(call)));
}

void Component::DestroyNow()
{
    if (_lifeStage == Stage::Ending)
        return;
    RunLastHooks();
    if (!IsAlive())
        return;
    SceneObject* object = _sceneObject;
    Destroyer::Bury(*this);
    if (object)
        object->Detach(*this);
}

bool Component::IsOnActiveObject() const
{
    return _sceneObject && _sceneObject->_activeInHierarchy && _lifeStage != Stage::Ending;
}

void Component::SyncHooks()
{
    if (_lifeStage == Stage::Fresh && IsOnActiveObject()) {
        // Set before the hook, so that a nested `SyncHooks` returns early instead of creating
        // twice.
        _lifeStage = Stage::Creating;
        ClaimInstance();
        RunHook("OnCreated", &Component::OnCreated);
        // The hook may have begun the component's destruction, and `Ending` must not be
        // overwritten.
        if (_lifeStage == Stage::Creating)
            _lifeStage = Stage::Created;
    }
    if (_lifeStage == Stage::Creating || _heardEnabled == IsActiveAndEnabled())
        return;

    // Flipped before the hook runs, so a nested call does not announce the same change again.
    _heardEnabled = !_heardEnabled;
    if (_heardEnabled) {
        Ticker::Add(*this);
        RunHook("OnEnabled", &Component::OnEnabled);
    } else {
        Ticker::Remove(*this);
        RunHook("OnDisabled", &Component::OnDisabled);
    }
}

void Component::RunLastHooks()
{
    // `Ending` makes `IsOnActiveObject` false, so the `SyncHooks` below runs `OnDisabled` if the
    // component was last heard as enabled. The earlier stage is kept to tell whether `OnCreated`
    // was reached.
    const Stage stage = std::exchange(_lifeStage, Stage::Ending);
    _doomed = true;
    StopAllRoutines();
    SyncHooks();
    if (stage == Stage::Creating || stage == Stage::Created)
        RunHook("OnDestroyed", &Component::OnDestroyed);
}

void Component::RunHook(std::string_view name, void (Component::*hook)())
{
    Guarded(name, this, [&] { (this->*hook)(); });
}

}  // namespace engine
