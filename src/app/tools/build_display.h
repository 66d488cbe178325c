#pragma once

#include "engine/scene/component.h"

/// Shows the build's label in the bottom left corner, once it is switched on.
class BuildDisplay : public Component {
public:
    static void Describe(base::Type<BuildDisplay>& type);

    void Toggle() { showDisplay = !showDisplay; }

    bool showDisplay = false;

protected:
    void OnCreated() override { Object()->KeepAcrossScenes(); }
    void Tick() override;
};
