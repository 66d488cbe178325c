#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

/// Keeps the loading view as opaque as the fader beside it, so that the two come and go as one.
class FadeFollower : public Component {
private:
    void OnStarted() override;
    void LateTick() override;

    Ref<engine::CanvasGroup> _own;
    Ref<engine::CanvasGroup> _cover;
};
