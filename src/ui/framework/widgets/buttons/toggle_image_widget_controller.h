#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}

namespace UI {

/// An image that shows one of two pictures.
class ToggleImageWidgetController : public Component {
public:
    static void Describe(base::Type<ToggleImageWidgetController>& type);

    void Toggle(bool active);

private:
    Ref<engine::Image> _Image;
    Ptr<engine::Sprite> _ActiveSprite;
    Ptr<engine::Sprite> _InactiveSprite;
};

}  // namespace UI

using UI::ToggleImageWidgetController;
