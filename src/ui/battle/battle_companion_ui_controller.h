#pragma once

#include "engine/scene/component.h"
#include "ui/framework/widgets/display/ui_material_controller.h"

class ActorController;

namespace engine {
class Image;
}

namespace UI {

class AbilityRarityGem;
class EnemyUIController;

/// A companion's portrait with its bar, at a fixed place on the screen.
class BattleCompanionUIController : public Component {
public:
    static void Describe(base::Type<BattleCompanionUIController>& type);

    void Init(const Ref<ActorController>& actor);
    void UpdateWidget();

    Ref<EnemyUIController> UIController;
    Ref<engine::Image> Portrait;
    Ref<SceneObject> SkullContainer;
    Ref<UIMaterialController> PortraitMatControl;
    Ref<AbilityRarityGem> RarityGem;

private:
    Ref<ActorController> _actor;
};

}  // namespace UI
