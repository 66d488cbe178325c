#pragma once

#include "engine/scene/component.h"
#include "ui/screens/heroes/management/character_management_tabs.h"

class CharacterManagementModeController;
struct CharacterManagementModeConfig;

namespace UI {

/// The screen on which heroes are levelled, evolved and given gems.
class CharacterManagementController : public Component {
public:
    using Tabs = CharacterManagementTabs;

    void Init(const Ref<CharacterManagementModeController>& modeController,
        const Ptr<CharacterManagementModeConfig>& config, std::function<void()> onComplete);
};

}  // namespace UI

using UI::CharacterManagementController;
