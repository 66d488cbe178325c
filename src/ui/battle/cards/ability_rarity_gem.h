#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace UI {

/// The gem that shows a card's rarity.
class AbilityRarityGem : public Component {
public:
    static void Describe(base::Type<AbilityRarityGem>& type);

    void Init(int rarity);
    void ToggleGlow(bool state);
    void SetState(bool state);

    Ref<engine::Image> GemGlow;
    Ref<engine::Image> GemIcon;
};

}  // namespace UI

using UI::AbilityRarityGem;
