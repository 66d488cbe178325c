#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/model/store/inventory.h"
#include "ui/framework/input/canvas_input_controller.h"
#include "ui/screens/heroes/management/character_management_tabs.h"

class CharacterManagementModeController;
struct CharacterManagementModeConfig;

namespace engine {
class Animator;
}

namespace UI {

class ButtonBaseController;
class CharacterManagementTab;
class SelectCharacterButtonsController;

/// The screen on which heroes are levelled, evolved and given gems. It holds what its tabs share.
class CharacterManagementController : public Component, public ICanvasDragInputListener {
public:
    using Tabs = CharacterManagementTabs;

    static void Describe(base::Type<CharacterManagementController>& type);

    /// `onComplete` runs once the first tab and hero are shown.
    void Init(const Ref<CharacterManagementModeController>& modeController,
        const Ptr<CharacterManagementModeConfig>& config, std::function<void()> onComplete);

    /// Empty while the first tab opens.
    Ptr<Character> SelectedCharacter() const { return _selectedCharacter; }
    Ptr<Inventory> UserInventory() const { return _userInventory; }

    /// For this screen only: the hero who goes into battle stays the same.
    void SelectCharacter(const Ptr<Character>& character);
    void SelectCharacterEvo(const Ptr<Character>& character, int evoLevel);
    /// False once the viewer of the hero's figure has gone, as it may go before this screen at the end of the game.
    bool HasViewer() const { return bool(_modeController); }
    void EvolveCharacter(const Ptr<Character>& character, std::function<void()> onSequenceComplete);
    void ShowHud(bool show);
    void OnDrag(Vec3 value) override;

    void GoToTab(Tabs tab);
    void OnClickInfo();
    void OnClickSkills();
    void OnClickEvolve();
    void OnClickGems();
    void OnClickSkins();
    void OnClickInventory();
    void OnClickBack();

    Ref<UI::SelectCharacterButtonsController> SelectCharacterButtonsController;
    Ref<SceneObject> TabContainer;
    Ref<CanvasInputController> InputController;
    Ref<ButtonBaseController> InfoButton;
    Ref<ButtonBaseController> SkillsButton;
    Ref<ButtonBaseController> EvoButton;
    Ref<ButtonBaseController> GemButton;
    Ref<ButtonBaseController> SkinsButton;
    Ref<engine::Animator> DisplayAnimator;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void ShowFirstTab();
    void OpenTab(std::string_view path, const Ref<ButtonBaseController>& button);

    Ref<CharacterManagementModeController> _modeController;
    Ptr<CharacterManagementModeConfig> _config;
    Ptr<Character> _selectedCharacter;
    Ptr<Inventory> _userInventory;
    Ref<CharacterManagementTab> _currentTab;
};

}  // namespace UI

using UI::CharacterManagementController;
