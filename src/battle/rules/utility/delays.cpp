#include "battle/rules/utility/delays.h"

#include "base/not_built.h"

namespace GameplayUtility {

void Initialize()
{
    NOT_BUILT();
}

auto Delay(const Ref<Component>& b, float delay, std::function<void()> callback) -> RoutineHandle
{
    NOT_BUILT();
    return {};
}

auto Delay(const Ref<Component>& b, engine::Wait wait, std::function<void()> callback) -> RoutineHandle
{
    NOT_BUILT();
    return {};
}

auto WaitUntilNear(const Ref<Component>& b, const Ref<SceneObject>& source, const Ref<SceneObject>& target,
    float threshold, std::function<void()> callback) -> RoutineHandle
{
    NOT_BUILT();
    return {};
}

}  // namespace GameplayUtility
