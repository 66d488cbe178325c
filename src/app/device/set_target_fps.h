#pragma once

#include "engine/scene/component.h"

/// Gives the scene that it stands in a frame rate of its own.
class SetTargetFPS : public Component {
public:
    static void Describe(base::Type<SetTargetFPS>& type);

    int TargetFPS = 60;

protected:
    void OnStarted() override { engine::Time::SetTargetFrameRate(TargetFPS); }
};
