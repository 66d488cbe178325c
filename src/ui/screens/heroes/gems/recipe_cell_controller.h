#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}

/// An ingredient, with how many the player has and needs.
class RecipeCellController : public Component {
public:
    static void Describe(base::Type<RecipeCellController>& type);

    /// `id` is the path of the icon.
    void Init(const std::string& id, int have, int needed);

    Ref<engine::Image> Icon;
    Ref<engine::Text> Level;
    Ref<SceneObject> Locked;
};
