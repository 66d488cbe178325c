#pragma once

#include "engine/scene/component.h"

namespace UI {

/// A mana pip that shows its state by switching objects. The HUD's own pips play clips instead.
class ManaPipController : public Component {
public:
    enum class State { ON, OFF, ACTIVE, LOCKED };

    static void Describe(base::Type<ManaPipController>& type);

    /// `LOCKED` shows none of the objects.
    void SetState(State state);
    State CurrentState() const { return _currentState; }
    void DisableAllStates();

    Ref<SceneObject> OnState;
    Ref<SceneObject> OffState;
    Ref<SceneObject> ActiveState;
    Ref<SceneObject> LockedState;

private:
    State _currentState = State::ON;
};

}  // namespace UI
