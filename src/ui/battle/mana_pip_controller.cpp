/*
 * Shows a pip's state by switching three objects, of which at most one is active after `SetState`.
 */
#include "ui/battle/mana_pip_controller.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"

namespace UI {

void ManaPipController::Describe(base::Type<ManaPipController>& type)
{
    type.Base<Component>()
        .Field("OnState", &ManaPipController::OnState)
        .Field("OffState", &ManaPipController::OffState)
        .Field("ActiveState", &ManaPipController::ActiveState)
        .OptionalField("LockedState", &ManaPipController::LockedState);
}

// Each object is compared on its own, so the one that was active before goes off in the same call.
void ManaPipController::SetState(State state)
{
    _currentState = state;
    OnState->SetActive(state == State::ON);
    OffState->SetActive(state == State::OFF);
    ActiveState->SetActive(state == State::ACTIVE);
}

// Leaves `_currentState` alone, so `CurrentState()` still gives the last state that was set.
void ManaPipController::DisableAllStates()
{
    for (const Ref<SceneObject>& look : {OnState, OffState, ActiveState})
        look->SetActive(false);
}

}  // namespace UI
