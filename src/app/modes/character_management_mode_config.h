#pragma once

#include "app/modes/base_mode_config.h"
#include "ui/screens/heroes/management/character_management_tabs.h"

#include <string>

/// What hero management shows on arrival; also known as `CharacterManagementMode::Config`.
struct CharacterManagementModeConfig : BaseModeConfig {
    bool UseFader = true;
    /// The prefix of the tutorial sequences to try.
    std::string FTE_ID = "fte_charman";
    UI::CharacterManagementTabs TabToOpen = UI::CharacterManagementTabs::Evolve;
};
