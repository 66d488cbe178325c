/*
 * Runs the hero management screen: one tab at a time, the hero strip, and the link to the mode
 * that shows the hero's figure. Init waits for the inventory, opens the configured tab and then
 * starts the strip, whose reports arrive at SelectCharacter. From there the hero goes to the mode,
 * into the shared field and on to the open tab, which is refreshed. Tabs reach back through this
 * screen for the hero, the inventory, evolution previews and the HUD, so they hold no link to the
 * mode themselves.
 */
#include "ui/screens/heroes/management/character_management_controller.h"

#include "app/modes/character_management_mode_controller.h"
#include "app/modes/game_mode_manager.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "engine/animation/animator.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/management/character_management_tab.h"
#include "ui/screens/hub/heroes/select_character_buttons_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void CharacterManagementController::Describe(base::Type<CharacterManagementController>& type)
{
    using Screen = CharacterManagementController;
    type.Base<Component>()
        .Field("SelectCharacterButtonsController", &Screen::SelectCharacterButtonsController)
        .Field("TabContainer", &Screen::TabContainer)
        .Field("InputController", &Screen::InputController)
        .Field("InfoButton", &Screen::InfoButton)
        .Field("SkillsButton", &Screen::SkillsButton)
        .Field("EvoButton", &Screen::EvoButton)
        .Field("GemButton", &Screen::GemButton)
        .Field("SkinsButton", &Screen::SkinsButton)
        .Field("DisplayAnimator", &Screen::DisplayAnimator)
        .Method("OnClickInfo", &Screen::OnClickInfo)
        .Method("OnClickSkills", &Screen::OnClickSkills)
        .Method("OnClickEvolve", &Screen::OnClickEvolve)
        .Method("OnClickGems", &Screen::OnClickGems)
        .Method("OnClickSkins", &Screen::OnClickSkins)
        .Method("OnClickInventory", &Screen::OnClickInventory)
        .Method("OnClickBack", &Screen::OnClickBack);
}

void CharacterManagementController::OnCreated()
{
    // Drags then arrive at OnDrag, which passes them to the mode to turn the model.
    InputController->SetDragDelegate(this);
}

void CharacterManagementController::OnDestroyed()
{
    // The tab was opened through WindowsManager, so it is closed here explicitly.
    if (_currentTab)
        _currentTab->Close();
}

void CharacterManagementController::Init(const Ref<CharacterManagementModeController>& modeController,
    const Ptr<CharacterManagementModeConfig>& config, std::function<void()> onComplete)
{
    _modeController = modeController;
    _config = config;
    ShowHud(true);
    InventoryManager::Instance()->GetInventory(
        WhileAlive(this, [this, onComplete = std::move(onComplete)](Ptr<ResponseError>, Ptr<Inventory>) {
            // After a failure the last known inventory will do: the mode is waiting.
            const Ptr<Inventory> cached = InventoryManager::Instance()->Inventory();
            // An empty inventory stands in when nothing is cached, so tabs can query
            // UserInventory() without a null check.
            _userInventory = cached ? cached : New<Inventory>();
            ShowFirstTab();
            if (onComplete)
                onComplete();
        }));
}

void CharacterManagementController::ShowFirstTab()
{
    // The tab opens before the strip starts, so that the strip's first report finds a tab to
    // refresh. The tab must therefore cope with having no hero during its Init.
    GoToTab(_config->TabToOpen);
    // The strip reports its first hero as it does any other.
    SelectCharacterButtonsController->Init(WhileAlive(this, [this](Ptr<Character> hero) { SelectCharacter(hero); }),
        true, CharacterManager::Instance()->SelectedCharacter());
}

void CharacterManagementController::SelectCharacter(const Ptr<Character>& character)
{
    // The value -1 lies outside the zero-based levels that the evolve tab passes for its previews.
    // The hero is stored before the refresh below, because a tab that reads SelectedCharacter()
    // while refreshing must get the new one.
    SelectCharacterEvo(character, -1);
    _selectedCharacter = character;
    if (_currentTab)
        _currentTab->Refresh();
}

void CharacterManagementController::SelectCharacterEvo(const Ptr<Character>& character, int evoLevel)
{
    _modeController->OnCharacterSelected(character, evoLevel);
}

void CharacterManagementController::EvolveCharacter(
    const Ptr<Character>& character, std::function<void()> onSequenceComplete)
{
    // The evolve tab keeps input blocked until onSequenceComplete runs, so the mode has to call it
    // in the end.
    _modeController->OnCharacterEvolved(character, std::move(onSequenceComplete));
}

void CharacterManagementController::ShowHud(bool show)
{
    DisplayAnimator->SetBool("HUDIn", show);
}

void CharacterManagementController::OnDrag(Vec3 value)
{
    _modeController->OnRotateModel(value);
}

void CharacterManagementController::GoToTab(Tabs tab)
{
    // Only these three tabs can be asked for from outside; skills and skins open from their own
    // buttons.
    switch (tab) {
    case Tabs::Info:
        return OnClickInfo();
    case Tabs::Evolve:
        return OnClickEvolve();
    case Tabs::Gems:
        return OnClickGems();
    }
}

void CharacterManagementController::OnClickInfo()
{
    OpenTab(CM::CHARACTER_MANAGEMENT_INFO_TEMPLATE, InfoButton);
}

void CharacterManagementController::OnClickSkills()
{
    OpenTab(CM::CHARACTER_MANAGEMENT_SKILLS_TEMPLATE, SkillsButton);
}

void CharacterManagementController::OnClickEvolve()
{
    OpenTab(CM::CHARACTER_MANAGEMENT_EVOLVE_TEMPLATE, EvoButton);
}

void CharacterManagementController::OnClickGems()
{
    OpenTab(CM::CHARACTER_MANAGEMENT_GEM_EQUIPPING_TEMPLATE, GemButton);
}

void CharacterManagementController::OnClickSkins()
{
    OpenTab(CM::CHARACTER_MANAGEMENT_SKINS_TEMPLATE, SkinsButton);
}

void CharacterManagementController::OpenTab(std::string_view path, const Ref<ButtonBaseController>& button)
{
    // Relies on the tab object bearing its template path as its name. A click on the tab already
    // open then changes nothing.
    if (_currentTab && _currentTab->Object()->Name() == path)
        return;
    // The field is emptied before Close because a closing tab can call back: the evolve tab may
    // call SelectCharacter as it is destroyed, and that refreshes _currentTab. While the field is
    // empty, the closing tab is not refreshed.
    if (const Ref<CharacterManagementTab> previous = std::exchange(_currentTab, nullptr))
        previous->Close();

    _currentTab = WindowsManager::Open<CharacterManagementTab>(path, UILayer::SCREEN);
    _currentTab->Object()->SetParent(TabContainer, engine::KeepPose::Local);
    _currentTab->Init(this);
    // Setting all five buttons on each change keeps exactly one selected, without remembering the
    // earlier one.
    for (const Ref<ButtonBaseController>& each : {InfoButton, SkillsButton, EvoButton, GemButton, SkinsButton})
        each->SetState(each == button ? ButtonState::SELECTED : ButtonState::IDLE);
}

void CharacterManagementController::OnClickInventory()
{
    AudioManager::PlaySound("ui_topbar_satchel");
    WindowsManager::Open(CM::INVENTORY_TEMPLATE, UILayer::POPUP);
}

void CharacterManagementController::OnClickBack()
{
    GameModeManager::Instance()->SetMode(_config->PrevModeType, _config->PrevModeData);
}

}  // namespace UI
