#pragma once

#include "engine/scene/component.h"

class ActorAnimationControl;

/// Makes a model blink at random intervals, on its animator's second layer.
class ActorExpressionControl : public Component {
public:
    static void Describe(base::Type<ActorExpressionControl>& type);

    void CalculateNextBlink();
    /// Switching it off pauses the wait for the next blink.
    void EnableBlink(bool enable) { allowBlink = enable; }

    float blinkDelay = 6;
    bool allowBlink = true;
    /// Only holds for the first wait; the blink's own length is the shortest of the later ones.
    float blinkDelayMin = 1;

protected:
    void OnStarted() override;
    void Tick() override;

private:
    float blinkCheck = 0;
    float blinkTime = 0;
    Ref<ActorAnimationControl> ac;
};
