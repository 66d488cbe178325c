/*
 * Starts routines that call back after a wait or once two objects are close, on the caller's
 * component or else on a shared host. Initialize has to run before the first call that passes no
 * component, because the host does not exist until then.
 */
#include "battle/rules/utility/delays.h"

#include "engine/scene/scene_object.h"

namespace GameplayUtility {

namespace {

RoutineHandle StartOn(const Ref<Component>& component, Routine routine)
{
    return (component ? component : Ref<Component>(GameplayUtilProxyHost))->StartRoutine(std::move(routine));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine DelayRoutine(engine::Wait wait, std::function<void()> callback)
{
    co_await wait;
    if (callback)
        callback();
}

Routine WaitUntilNearRoutine(
    Ref<SceneObject> source, Ref<SceneObject> target, float threshold, std::function<void()> callback)
{
    // Both objects are tested again on every frame before their positions are read, since either
    // may vanish during the wait.
    while (source && target && glm::distance(source->Position(), target->Position()) > threshold)
        co_await NextFrame();
    if (callback)
        callback();
}

}  // namespace

void Initialize()
{
    // A repeated call keeps the present host, and with it the routines that run there.
    if (GameplayUtilProxy)
        return;
    GameplayUtilProxy = SceneObject::Create("GameplayUtilProxy");
    GameplayUtilProxyHost = GameplayUtilProxy->AddComponent<GameplayUtilityHost>();
    GameplayUtilProxy->KeepAcrossScenes();
}

RoutineHandle Delay(const Ref<Component>& b, float delay, std::function<void()> callback)
{
    return Delay(b, Seconds(delay), std::move(callback));
}

RoutineHandle Delay(const Ref<Component>& b, engine::Wait wait, std::function<void()> callback)
{
    return StartOn(b, DelayRoutine(wait, std::move(callback)));
}

RoutineHandle WaitUntilNear(const Ref<Component>& b, const Ref<SceneObject>& source, const Ref<SceneObject>& target,
    float threshold, std::function<void()> callback)
{
    return StartOn(b, WaitUntilNearRoutine(source, target, threshold, std::move(callback)));
}

}  // namespace GameplayUtility
