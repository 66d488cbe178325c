#pragma once

#include "engine/scene/component.h"

namespace QEL::Client::Model {
class Character;
}

namespace engine {
class Image;
class Text;
}

class UIMaterialController;

namespace UI {

class FXUIController;
class ProgressBarWidgetController;

/// A hero's health after a won wave, growing by what the wave restores. It writes the healed health to the hero.
class RodevovErezBattleResultsCellController : public Component {
public:
    static constexpr auto CHARACTER_STAT_UP_EC = "ec_ui_stats_{0}_default";

    static void Describe(base::Type<RodevovErezBattleResultsCellController>& type);

    /// `healPercentage` is a share: 0.25 restores a quarter of the hero's maximum.
    void Init(const Ptr<QEL::Client::Model::Character>& character, float healPercentage);

    Ref<engine::Text> CharacterName;
    Ref<engine::Image> CharacterImage;
    Ref<FXUIController> FXController;
    Ref<ProgressBarWidgetController> HealthBar;
    Ref<engine::Image> HealthBarImage;
    Ref<engine::Text> HealthText;
    Ref<UIMaterialController> ImageMaterialController;
};

}  // namespace UI

using UI::RodevovErezBattleResultsCellController;
