#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

class IBattleScreenInputListener;

/// Tells its listeners what the first finger, or else the mouse, does on the arena.
class BattleInput : public Component {
public:
    struct InputData {
        Vec3 ScreenPos{0};
    };

    using InputHandler = Event<const InputData&>;

    void RegisterInputListener(const Ref<IBattleScreenInputListener>& listener);
    void UnregisterInputListener(const Ref<IBattleScreenInputListener>& listener);

    InputHandler OnScreenInput;  ///< Held or moving.
    InputHandler OnScreenInputDown;
    InputHandler OnScreenInputUp;  ///< Also for a touch that was cancelled.

protected:
    void Tick() override;
};

/// Hears a `BattleInput`.
class IBattleScreenInputListener {
public:
    virtual ~IBattleScreenInputListener() = default;

    virtual void OnScreenInput(const BattleInput::InputData& data) = 0;
    virtual void OnScreenInputUp(const BattleInput::InputData& data) = 0;
    virtual void OnScreenInputDown(const BattleInput::InputData& data) = 0;
};
