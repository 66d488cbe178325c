#pragma once

#include <functional>

#include "engine/scene/component.h"

/// Runs the routines of callers that have no component, and outlives every scene.
class GameplayUtilityHost : public Component {};

namespace GameplayUtility {

inline Ref<SceneObject> GameplayUtilProxy;
inline Ref<GameplayUtilityHost> GameplayUtilProxyHost;

/// Makes the host, unless it exists.
void Initialize();
inline void DrawGUI() {}

// These run on `b`, and end with it; without one they run on the host.
RoutineHandle Delay(const Ref<Component>& b, float delay, std::function<void()> callback);
RoutineHandle Delay(const Ref<Component>& b, engine::Wait wait, std::function<void()> callback);
/// Calls back once the two are within `threshold` of each other, or one of them is gone.
RoutineHandle WaitUntilNear(const Ref<Component>& b, const Ref<SceneObject>& source, const Ref<SceneObject>& target,
    float threshold, std::function<void()> callback);

}  // namespace GameplayUtility
