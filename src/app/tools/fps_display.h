#pragma once

#include "engine/scene/component.h"

/// Shows the smoothed frame time in the top right corner, once it is switched on.
class FPSDisplay : public Component {
public:
    static void Describe(base::Type<FPSDisplay>& type);

    void Toggle() { showDisplay = !showDisplay; }

    float deltaTime = 0;
    bool showDisplay = false;

protected:
    void OnCreated() override { Object()->KeepAcrossScenes(); }
    void Tick() override;
};
