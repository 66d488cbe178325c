/*
 * Runs the loadout screen by linking the hero buttons, the book's pages and two trays, of which
 * one is current. Selecting a hero or switching tabs fetches a card list from the current tray,
 * hands it to the pages, refills the tray and then sets the arrows. Calls from the pages are
 * passed to the current tray, and changes in the tray come back through UpdateCharacter or
 * OnTrayAbilityUpdated. Game events drive the glow and sound of a drag, the input block under a
 * popup, and the refresh after a level-up.
 */
#include "ui/screens/heroes/spellbook/equip_loadout_controller.h"

#include "app/modes/book_mode_config.h"
#include "app/modes/book_mode_controller.h"
#include "app/modes/main_mode_config.h"
#include "app/setup.h"
#include "base/text.h"
#include "base/type.h"
#include "battle/rules/might.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/battle/character_data.h"
#include "client/data/tables/constant_data.h"
#include "core/game_events_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/battle/cards/ability_card_draggable_controller.h"
#include "ui/battle/cards/card_art.h"
#include "ui/battle/rewards/team_xp.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/screens/heroes/spellbook/ability_loadout_character_button_controller.h"
#include "ui/screens/heroes/spellbook/book_abilities_layout_controller.h"

namespace UI {
namespace {

namespace CM = ConstantsManager::CM;
using Self = EquipLoadoutController;

// Also false when the tutorial is switched off or has no manager, so the tabs then stay visible.
bool AreCompanionsStillUnknown()
{
    return Setup::FTEEnabled && FtueManager::Instance()
        && !FtueManager::Instance()->IsFTEComplete(Tables()->Constants->GetCompanionUnlockFTEID());
}

}  // namespace

// AffinityButton is optional, which is why ToggleAbilityInput checks its buttons for null.
void EquipLoadoutController::Describe(base::Type<EquipLoadoutController>& type)
{
    type.Base<Component>()
        .OptionalField("HudAnimator", &Self::HudAnimator)
        .Field("SelectCharacterContainer", &Self::SelectCharacterContainer)
        .Field("AcceptButton", &Self::AcceptButton)
        .Field("LeftArrowButton", &Self::LeftArrowButton)
        .Field("RightArrowButton", &Self::RightArrowButton)
        .OptionalField("AffinityButton", &Self::AffinityButton)
        .Field("HeroAffinityIcon", &Self::HeroAffinityIcon)
        .Field("HeroNameText", &Self::HeroNameText)
        .Field("HeroLevelText", &Self::HeroLevelText)
        .Field("HeroMightText", &Self::HeroMightText)
        .Field("ExpProgressBar", &Self::ExpProgressBar)
        .Field("TrayGlow", &Self::TrayGlow)
        .Field("MightPulse", &Self::MightPulse)
        .Field("_abilityTray", &Self::_abilityTray)
        .Field("_companionTray", &Self::_companionTray)
        .Field("AbilityTabButton", &Self::AbilityTabButton)
        .Field("CompanionTabButton", &Self::CompanionTabButton)
        .Field("CompanionWarning", &Self::CompanionWarning)
        .Field("TabGroupMask", &Self::TabGroupMask)
        .Method("SetEquipAbilityMode", &Self::SetEquipAbilityMode)
        .Method("SetEquipCompanionMode", &Self::SetEquipCompanionMode)
        .Method("OnPrevPage", &Self::OnPrevPage)
        .Method("OnNextPage", &Self::OnNextPage)
        .Method("OnAccept", &Self::OnAccept)
        .Method("OnClickShop", &Self::OnClickShop);
}

// The order matters: selecting a hero loads cards through the pages and the current tray, so both
// must be in place before a button is selected.
void EquipLoadoutController::SetUpBookLayout(std::function<void()> onReady)
{
    _abilityTray->LoadoutController = this;
    _companionTray->LoadoutController = this;
    ListenToCards();
    CreateHeroButtons();
    CreatePages();
    // SwitchTo would not do here. _currentMode already starts as Ability, so it would return at
    // once and leave _currentTrayController unset.
    SetEquipMode(EquipMode::Ability);
    for (const HeroButton& button : _characterButtonControllers) {
        if (button->LoadoutCharacter()->ID == CharacterManager::Instance()->SelectedCharacter()->ID)
            button->Select(false);
    }
    if (AreCompanionsStillUnknown())
        TabGroupMask->SetActive(false);
    if (onReady)
        onReady();
}

void EquipLoadoutController::ListenToCards()
{
    const Ref<GameEventsManager> events = GameEventsManager::Instance();
    events->RegisterListener(AbilityCardDraggableController::ON_CARD_DRAGGED, this, &Self::OnCardDragged);
    events->RegisterListener(AbilityCardDraggableController::ON_CARD_RELEASED, this, &Self::OnCardDragEnded);
    events->RegisterListener(GameEventsConstants::CARD_POPUP_ENABLED, this, &Self::PopupEnabled);
    events->RegisterListener(GameEventsConstants::CARD_POPUP_DISABLED, this, &Self::PopupDisabled);
    events->RegisterListener(GameEventsConstants::ON_PLAYER_LEVEL_UP, this, &Self::OnCardUpdateEvent);
}

void EquipLoadoutController::CreateHeroButtons()
{
    for (const Ptr<Character>& hero : CharacterManager::Instance()->Characters()) {
        const HeroButton button = UIManager::Create<AbilityLoadoutCharacterButtonController>(
            CM::ABILITY_LOADOUT_CHARACTER_BUTTON_TEMPLATE, SelectCharacterContainer);
        button->Init(hero, this);
        _characterButtonControllers.Add(button);
    }
}

void EquipLoadoutController::CreatePages()
{
    const Ref<SceneObject> pages = UIManager::LoadPrefab(CM::ABILITIES_BOOK_LAYOUT_TEMPLATE);
    _bookController->SetUpLayout(pages);
    _layoutController = pages->GetComponent<BookAbilitiesLayoutController>();
    _layoutController->Init(this);
}

void EquipLoadoutController::SelectCharacter(
    const Ptr<Character>& character, const HeroButton& button, bool loadLastPage)
{
    if (character == _selectedCharacter)
        return;
    // Set before anything is loaded, because the hero's details and the header on the pages are
    // read from it.
    _selectedCharacter = character;
    UpdateCharacterInfo();
    for (const HeroButton& other : _characterButtonControllers) {
        if (other != button)
            other->Deselect();
    }
    // Abilities differ from hero to hero, so the book opens at the first or last spread. The
    // companion list has the same rows for every hero, so the open spread is kept.
    if (_currentMode == EquipMode::Ability)
        _layoutController->SetUpCards(_currentTrayController->GetICardListForCharacter(), loadLastPage);
    else
        _layoutController->RefreshCards(_currentTrayController->GetICardListForCharacter(), false);
    _currentTrayController->GenerateTrayCards();
    ValidateArrows();
}

// Without a match this returns the number of buttons, one past the last index.
int EquipLoadoutController::SelectedIndex() const
{
    const auto selected = std::ranges::find_if(_characterButtonControllers,
        [this](const HeroButton& button) { return button->LoadoutCharacter() == _selectedCharacter; });
    return static_cast<int>(selected - _characterButtonControllers.begin());
}

void EquipLoadoutController::JumpToCharacter(bool next)
{
    // With five heroes, going on from index 4 gives 5, and going back from 0 gives -1. Neither is
    // a valid index, so the selection stays as it is.
    const int target = SelectedIndex() + (next ? 1 : -1);
    if (_characterButtonControllers.HasIndex(target))
        _characterButtonControllers[target]->Select(!next);
}

void EquipLoadoutController::SwitchTo(EquipMode mode)
{
    if (mode == _currentMode)
        return;
    AudioManager::PlaySound("spellbook_page_flip");
    SetEquipMode(mode);
    _layoutController->SetUpCards(_currentTrayController->GetICardListForCharacter(), false);
    _currentTrayController->GenerateTrayCards();
    // The pages update their section and spread count at once, before the fade has ended, so the
    // arrows can already be judged here.
    ValidateArrows();
}

// Changes only the mode, the current tray and what is visible. The caller has to load the cards
// afterwards.
void EquipLoadoutController::SetEquipMode(EquipMode mode)
{
    const bool companions = mode == EquipMode::Companion;
    _currentMode = mode;
    _currentTrayController = companions ? _companionTray : _abilityTray;
    _abilityTray->Object()->SetActive(!companions);
    _companionTray->Object()->SetActive(companions);
    AbilityTabButton->SetState(companions ? ButtonState::IDLE : ButtonState::GLOW);
    CompanionTabButton->SetState(companions ? ButtonState::GLOW : ButtonState::IDLE);
    CompanionWarning->SetActive(companions);
}

void EquipLoadoutController::OnPrevPage()
{
    _layoutController->PrevPage();
    ValidateArrows();
}

void EquipLoadoutController::OnNextPage()
{
    _layoutController->NextPage();
    ValidateArrows();
}

/// The heroes' abilities read as one long book; the companions are a book of their own.
void EquipLoadoutController::ValidateArrows()
{
    // Take five heroes with three spreads each. Hero 0 on spread 0 disables the left arrow, and
    // hero 4 on spread 2 the right one. Hero 1 on spread 0 keeps both, since going back leads to
    // hero 0. With companions the hero does not count, so spread 0 disables the left arrow and
    // spread 2 the right.
    const bool companions = _currentMode == EquipMode::Companion;
    const int hero = SelectedIndex();
    const int spread = _layoutController->CurrentSection();
    const bool isLastHero = hero > 0 && hero == _characterButtonControllers.Count() - 1;
    const bool atStart = (companions || hero == 0) && spread <= 0;
    const bool atEnd = !atStart && (companions || isLastHero) && spread >= _layoutController->MaxPages() - 1;
    LeftArrowButton->SetState(atStart ? ButtonState::DISABLED : ButtonState::IDLE);
    RightArrowButton->SetState(atEnd ? ButtonState::DISABLED : ButtonState::IDLE);
}

void EquipLoadoutController::UpdateCharacterInfo()
{
    const std::string affinity = base::ToLower(base::EnumName(_selectedCharacter->AffinityType));
    // If no sprite has this name, the icon shown before stays.
    if (const Ptr<engine::Sprite> icon = CardArt::Named("icon_attack_" + affinity))
        HeroAffinityIcon->SetSprite(icon);
    HeroNameText->SetText(_selectedCharacter->GetCharacterData()->GetLocalizedName());
    UpdatePlayerXP();
    UpdateCharacterMight(false);
}

// Level and progress come from the team's XP, not from the selected hero, so they do not depend on
// who is selected.
void EquipLoadoutController::UpdatePlayerXP()
{
    const TeamXp xp = TeamXp::Current();
    HeroLevelText->SetText(std::to_string(xp.Level));
    ExpProgressBar->Set(xp.Fill(), xp.Label());
}

// The number changes at once; only the pulse can wait. While a card's popup is open the gain is
// just remembered, and several gains end in a single pulse when PopupDisabled runs.
void EquipLoadoutController::UpdateCharacterMight(bool playPulse)
{
    HeroMightText->SetText(std::to_string(GameplayUtility::CalculateActorMight(_selectedCharacter)));
    if (playPulse && _cardPopupOpen)
        _mightHasGrown = true;
    else if (playPulse)
        PlayMightPulse();
}

void EquipLoadoutController::PlayMightPulse()
{
    if (_currentMode != EquipMode::Ability)
        return;
    MightPulse->Stop();
    MightPulse->Play();
}

// Call this after the hero's list has been written, because the equipped marks and the might are
// worked out anew from the hero. Only an upgrade asks for a pulse.
void EquipLoadoutController::UpdateCharacter(bool upgrade)
{
    AudioManager::PlaySound("spellbook_card_place");
    _layoutController->OnCharacterUpdated();
    UpdatePlayerXP();
    UpdateCharacterMight(upgrade);
}

bool EquipLoadoutController::IsPositionNearTray(Vec3 position) const
{
    const auto [bottomLeft, topLeft, topRight, bottomRight] = RectTransform::Of(TrayGlow)->WorldCorners();
    // With the sides at 100 and 500 and the top at 200, the point (300, -50) is near the tray,
    // while (300, 250) and (90, 100) are not.
    return position.x >= topLeft.x && position.x <= topRight.x && position.y <= topLeft.y;
}

void EquipLoadoutController::PreviewEquip(Vec3 position)
{
    _currentTrayController->PreviewEquip(position);
}

void EquipLoadoutController::OnCardReleased(const Ref<SceneObject>& card, Vec3 position, const Ptr<ICard>& ability)
{
    _currentTrayController->OnCardReleased(card, position, ability);
}

void EquipLoadoutController::OnAbilityUpdated(const std::string& id, const Ptr<ICard>& card, bool upgrade)
{
    _currentTrayController->OnCardUpdated(id, card, upgrade);
}

// Takes the way through the pages, which replace their own copy and then call OnAbilityUpdated
// above, so the tray is updated as well.
void EquipLoadoutController::OnTrayAbilityUpdated(const std::string& id, Ptr<ICard> card, bool upgrade)
{
    _layoutController->OnAbilityUpdated(id, std::move(card), upgrade);
}

void EquipLoadoutController::OnAbilityButtonHeld(bool held, const Ref<AbilityBase>& origin)
{
    ToggleAbilityInput(held, origin);
    if (_layoutController)
        _layoutController->ToggleAbilitiesInput(held, origin);
}

void EquipLoadoutController::ToggleAbilityInput(bool held, const Ref<AbilityBase>& origin)
{
    _currentTrayController->ToggleSlotInput(held, origin);
    for (const HeroButton& button : _characterButtonControllers)
        button->CharacterButton()->SetInteractable(!held);
    for (const Ref<ButtonBaseController>& button : {AcceptButton, LeftArrowButton, RightArrowButton, AffinityButton}) {
        // The state is checked too, so that releasing a card does not bring back an arrow that
        // ValidateArrows has disabled.
        if (button)
            button->Button()->SetInteractable(!held && button->State() != ButtonState::DISABLED);
    }
}

void EquipLoadoutController::OnCardDragged()
{
    TrayGlow->SetActive(true);
    // Starts the loop only if none is running. A second start would overwrite the id of the first,
    // which could then no longer be stopped.
    if (dragAudioInstance == NoSound)
        dragAudioInstance = AudioManager::PlaySound("spellbook_magic_loop");
}

void EquipLoadoutController::OnCardDragEnded()
{
    StopAnyAudioLoops();
    TrayGlow->SetActive(false);
}

void EquipLoadoutController::StopAnyAudioLoops()
{
    // The id is cleared as it is used, so a later call, such as the one from OnDestroyed, finds
    // nothing to stop.
    if (dragAudioInstance != NoSound)
        AudioManager::StopSound(std::exchange(dragAudioInstance, NoSound));
}

void EquipLoadoutController::PopupEnabled()
{
    _cardPopupOpen = true;
    OnAbilityButtonHeld(true, nullptr);
}

void EquipLoadoutController::PopupDisabled()
{
    _cardPopupOpen = false;
    OnAbilityButtonHeld(false, nullptr);
    // Reads and clears the flag in one step. In companion mode PlayMightPulse returns early, so a
    // remembered pulse is dropped and not kept for later.
    if (std::exchange(_mightHasGrown, false))
        PlayMightPulse();
}

/// Which cards can be upgraded depends on the player's level.
void EquipLoadoutController::OnCardUpdateEvent()
{
    _layoutController->UpdateBookCards();
    _currentTrayController->UpdateCards();
}

/// Nothing waits for the answers, and after an error the cached heroes keep the player's choice.
void EquipLoadoutController::SaveLoadouts()
{
    const Ref<CharacterManager> heroes = CharacterManager::Instance();
    for (const Ptr<Character>& hero : heroes->Characters()) {
        heroes->SelectAbilities(hero, {});
        heroes->SelectCompanions(hero, {});
    }
}

void EquipLoadoutController::OnAccept()
{
    // The choices of all heroes are sent, not just those of the selected one, and before the mode
    // changes.
    SaveLoadouts();
    GameModeManager::Instance()->SetMode(_modeConfig->PrevModeType, _modeConfig->PrevModeData, {}, true);
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::ON_QUIT_LOADOUT);
}

// Saves just as OnAccept does, but goes to the main mode with the store open instead of back to
// the previous mode.
void EquipLoadoutController::OnClickShop()
{
    SaveLoadouts();
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::ON_QUIT_LOADOUT);
    const auto config = New<MainModeConfig>();
    config->WindowToLoad = CM::STORE_SCREEN_TEMPLATE;
    config->StoreFilter = StoreFilter::Prism;
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, config, {}, true);
}

}  // namespace UI
