#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Text;
}

/// The tip on the loading view.
class LoadingScreenProtipController : public Component {
public:
    static void Describe(base::Type<LoadingScreenProtipController>& type);

    /// An empty id hides the tip.
    void SetProTip(std::string_view locID);

    Ref<SceneObject> ProtipObject;
    Ref<engine::Text> ProtipText;
    /// Holds its bool "Fresh" for a moment whenever a tip comes up, so that the new tip catches the eye.
    Ref<engine::Animator> ProtipAnimator;
    float FreshSeconds = 1.5f;
};
