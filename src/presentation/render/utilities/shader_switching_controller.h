#pragma once

#include "engine/scene/component.h"

/// Lets a developer flip shader keywords, with the keys 1 to 6 or by tapping with that many fingers.
class ShaderSwitchingController : public Component {
public:
    /// 1 to 5 flip a keyword each, and 6 turns the usual ones on.
    static void SwitchShader(int number);

protected:
    void OnStarted() override;
    void Tick() override;

private:
    void WatchKeys();
    void WatchFingers();

    int maxFingerCount = 0;
};
