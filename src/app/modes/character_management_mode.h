#pragma once

#include "app/modes/character_management_mode_config.h"
#include "app/modes/game_mode.h"

class CharacterManagementModeController;

/// A hero's figure on its stage, beside the screen that manages the heroes.
class CharacterManagementMode : public GameMode {
public:
    using Config = CharacterManagementModeConfig;

    Routine OnLoad() override;
    Routine OnUnload() override;
    void OnReady() override {}
    Routine FadeIn() override { return Fade(UncoverScreen()); }
    Routine FadeOut() override { return Fade(CoverScreen()); }

private:
    Routine Fade(Routine fade);

    Ref<CharacterManagementModeController> _modeController;
    Ref<SceneObject> _hudScreen;
};
