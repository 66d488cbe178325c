#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class LayoutElement;
class Sprite;
class Text;
}

/// One row of a tooltip that is a list: a text, with or without an icon, above a line.
class TooltipItemController : public Component {
public:
    struct Config {
        bool TextOnly = false;
        Ptr<engine::Sprite> Icon;
        std::string ItemText;
    };

    static void Describe(base::Type<TooltipItemController>& type);

    void SetUpItem(const Config& config, float preferredWidth, float preferredHeight, bool lastItem);

    Ref<engine::Text> ItemText;
    Ref<engine::Image> ItemIcon;
    Ref<engine::Text> TextWithIcon;
    Ref<SceneObject> Line;
    Ref<engine::LayoutElement> LayoutElement;
};
