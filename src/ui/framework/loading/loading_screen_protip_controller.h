#pragma once

#include "engine/scene/component.h"

namespace engine {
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
};
