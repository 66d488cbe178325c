#pragma once

#include "engine/scene/component.h"

class AbilityController;

namespace engine {
class Text;
}

namespace UI {

/// A small tooltip that names an ability.
class AbilityTooltipController : public Component {
public:
    static void Describe(base::Type<AbilityTooltipController>& type);

    void ToggleAbilityInfo(bool active, const Ref<AbilityController>& ability);

    Ref<engine::Text> Title;
    Ref<engine::Text> Body;
};

}  // namespace UI

using UI::AbilityTooltipController;
