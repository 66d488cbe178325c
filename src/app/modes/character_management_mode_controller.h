#pragma once

#include "app/modes/character_management_mode_config.h"
#include "client/data/model/heroes/character.h"
#include "engine/scene/component.h"

class CharacterViewController;

namespace UI {
class CharacterManagementController;
}

/// Owns the viewer of the hero's figure, and passes the screen's wishes on to it.
class CharacterManagementModeController : public Component {
public:
    /// `onComplete` runs once the screen is ready.
    void Init(const Ref<UI::CharacterManagementController>& managementController,
        const Ptr<CharacterManagementModeConfig>& config, std::function<void()> onComplete);

    void OnCharacterSelected(const Ptr<Character>& character, int evoLevel);
    void OnCharacterEvolved(const Ptr<Character>& character, std::function<void()> onSequenceComplete);
    /// Only x turns the figure.
    void OnRotateModel(Vec3 value);

protected:
    void OnDestroyed() override;

private:
    Ref<CharacterViewController> _viewController;
};
