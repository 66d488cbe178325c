/*
 * Deals the player's abilities onto buttons and keeps the two matched while cards are played,
 * swapped or hidden. The map from ability to button is the state that nearly all of this works on;
 * the preview of the next card is kept apart from it, so loops over the map do not reach it.
 * SetUpCardTray comes first: it deals, makes the preview and starts the routine that moves the
 * glows. Swapping a single card changes its map entry and its button together, inside the callback
 * given to the fade.
 */
#include "app/setup.h"
#include "base/keep.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/all_tables.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "progression/tutorial/ftue_component.h"
#include "ui/battle/actor_display.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/cards/ability_button_battle_controller.h"
#include "ui/framework/assets/ui_manager.h"

namespace CM = ConstantsManager::CM;

namespace UI {
namespace {

using ActivationTypes = GameplayCommon::ActivationTypes;
using CardStates = AbilityBase::CardStates;

/// A quick start with no more cards than this has nothing to rotate.
constexpr int SmallestQuickStartDeck = 3;

bool IsInnate(const Ref<AbilityController>& ability)
{
    return RowOf(ability)->ActivationType == ActivationTypes::INNATE;
}

}  // namespace

void BattleHudController::SetUpCardTray()
{
    // Chosen before DealQuickStart, which may turn RandomizeCards off: a small deck still comes
    // from EquippedAbilities, while later selections see the new value.
    const Abilities cards
        = BattleManager::RandomizeCards ? _player->EquippedAbilities() : _player->GetVisibleAbilities();
    if (Setup::LoadQuickStart || Setup::LoadAutomation)
        DealQuickStart(cards);
    else
        DealUnlockedSlots(cards);
    // The preview has to exist before the routine runs, because MoveGlowsUp reads its glow without
    // a test.
    ReadyNextAbility();
    StartRoutine(MoveGlowsUp());
}

void BattleHudController::DealUnlockedSlots(const Abilities& cards)
{
    // Innate cards take up no slot and get a button at any level; only the others are matched to
    // slots.
    Abilities hand;
    for (const Ref<AbilityController>& card : cards) {
        if (IsInnate(card))
            AddButton(card);
        else
            hand.Add(card);
    }

    const auto slots = Tables()->FeatureUnlock->GetAbilitySlotUnlockData();
    // Card i needs slot i. If four slots unlock at levels 1, 1, 5 and 10, a level 5 character gets
    // the first three cards of the hand and not the fourth. Cards beyond the last slot get no
    // button.
    for (int i = 0; i < std::min(slots.Count(), hand.Count()); ++i) {
        if (_player->CharacterBase()->Level >= slots[i]->Level)
            AddButton(hand[i]);
    }
}

void BattleHudController::DealQuickStart(const Abilities& cards)
{
    // This changes the battle's own flag, not a local one: after a deal of 3 cards OnSelectAbility
    // no longer swaps in a next card, while 4 cards leave the flag as it was.
    if (cards.Count() <= SmallestQuickStartDeck)
        BattleManager::RandomizeCards = false;
    // No level is checked here, and innate cards count towards the limit like the others.
    for (int i = 0; i < std::min(cards.Count(), BattleManager::MAX_ABILITIES_LOADOUT); ++i) {
        PreloadAbilityIcon(cards[i]);
        AddButton(cards[i]);
    }
}

void BattleHudController::PreloadAbilityIcon(const Ref<AbilityController>& ability)
{
    if (ability)
        ActorDisplay::LoadCardIcon(ActorDisplay::TypeIconName(*RowOf(ability)));
}

void BattleHudController::AddButton(const Ref<AbilityController>& ability)
{
    const bool innate = IsInnate(ability);
    const auto button = UIManager::Create<AbilityButtonBattleController>(
        CM::ABILITY_BATTLE_BUTTON_TEMPLATE, innate ? InnateContainer : CardTray);
    // Each card goes in front of those dealt before it, so A, B, C end up as C, B, A among the
    // tray's children.
    if (!innate)
        button->Object()->SetAsFirstSibling();
    button->Init(ability, this, _player, CardStates::INACTIVE);
    _abilityButtons.Set(ability, button);
}

void BattleHudController::ReadyNextAbility()
{
    // Later calls reuse the preview. The next ability is asked for inside the callback, so it is
    // the one that is next when the callback runs, not when the fade was requested.
    if (_nextAbilityButton) {
        _nextAbilityButton->ToggleFade(WhileAlive(this, [this] { ShowNextAbility(_player->NextAbilityToEquip()); }));
        return;
    }

    _nextAbilityButton
        = UIManager::Create<AbilityButtonBattleController>(CM::ABILITY_BATTLE_BUTTON_TEMPLATE, NextContainer);
    ShowNextAbility(_player->NextAbilityToEquip());
    // The preview comes from the same template as the playable cards, so it has to be locked, and
    // its tutorial component disabled, separately.
    _nextAbilityButton->LockInteraction = true;
    if (const auto anchor = _nextAbilityButton->GetComponent<FtueComponent>())
        anchor->SetEnabled(false);
}

void BattleHudController::ShowNextAbility(const Ref<AbilityController>& ability)
{
    _nextAbilityButton->Init(ability, this, _player, CardStates::INACTIVE);

    // Not switched off, which would cut the button's fade short.
    const auto group = NextContainer->GetOrAddComponent<engine::CanvasGroup>();
    // Without a next ability the container turns transparent and lets hits through. The next call
    // that has one brings it back.
    group->Alpha = ability ? 1 : 0;
    group->BlocksHits = static_cast<bool>(ability);
}

// A glow reaches beyond its card, and would otherwise lie on top of the neighbour.
Routine BattleHudController::MoveGlowsUp()
{
    // The cards must be in their final places first, since a glow no longer follows its card once
    // it hangs under the tray's parent.
    co_await EndOfFrame();
    engine::UpdateLayout();

    List<Ref<AbilityButtonBattleController>> buttons = _abilityButtons.Values();
    // The map does not hold the preview, so it is added by hand.
    buttons.Add(_nextAbilityButton);
    for (const auto& button : buttons) {
        if (const Ref<SceneObject> glow = button->GlowSceneObject()) {
            glow->SetParent(CardTray->Parent());
            // As first child of the tray's parent, the glow comes before the tray in sibling order
            // and so lies beneath its cards.
            glow->SetAsFirstSibling();
        }
    }
}

void BattleHudController::SelectCard(const Ref<AbilityController>& ability, bool forceSelect)
{
    if (const auto button = ButtonOf(ability))
        button->SelectCard(forceSelect);
}

// The ability is taken by value, so it stays valid even if the caller's reference belongs to the
// button that the swap sets up again.
void BattleHudController::OnSelectAbility(Ref<AbilityController> ability, const Ref<AbilityButtonBattleController>&)
{
    // Fetched before the swap, so the ID reported at the end is that of the card that was played.
    const Ptr<AbilityData> card = RowOf(ability);
    if (BattleManager::RandomizeCards && card->ActivationType == ActivationTypes::ACTIVE)
        SwapInNextAbility(ability);
    OnAbilitySelected(card->ID);
}

void BattleHudController::OnAbilityButtonHeld(bool held, const Ref<AbilityButtonBattleController>& originController)
{
    // Holding one card blocks the others until it is released. The held one is left out, so its
    // own input goes on.
    for (const auto& button : _abilityButtons.Values()) {
        if (button != originController)
            button->AllowInput(!held);
    }
}

void BattleHudController::SwapInNextAbility(const Ref<AbilityController>& prevAbility)
{
    // With nothing to come, the played card keeps its button.
    const Ref<AbilityController> next = _player->NextAbilityToEquip();
    if (!next)
        return;

    const auto button = _abilityButtons.At(prevAbility);
    // The abilities are captured by value, because the reference parameters may be gone when the
    // callback runs. The incoming card was settled before the fade; only the preview asks again,
    // after the button has changed.
    button->ToggleFade(WhileAlive(this, [this, button, prevAbility, next] {
        Rekey(prevAbility, next, button);
        button->Init(next, this, _player, CardStates::INACTIVE);
        ReadyNextAbility();
    }));
}

void BattleHudController::SwapAbilityCard(
    const Ref<AbilityController>& prevAbility, const Ref<AbilityController>& newAbility)
{
    const auto button = ButtonOf(prevAbility);
    if (!_player || !newAbility || !button)
        return;

    // Unlike SwapInNextAbility, this leaves the preview alone, and the new card may be playable at
    // once.
    button->ToggleFade(WhileAlive(this, [this, button, prevAbility, newAbility] {
        Rekey(prevAbility, newAbility, button);
        ShowOnButton(button, newAbility);
    }));
}

void BattleHudController::SwapOutCards(const Abilities& newAbilities, const Ref<AbilityController>& nextAbility)
{
    // The buttons are copied out before the map is cleared, then given out again in turn. With 4
    // buttons and 3 new abilities, the fourth button is hidden and stays out of the map, so
    // lookups and loops no longer meet it. Abilities beyond the number of buttons get none.
    const List<Ref<AbilityButtonBattleController>> buttons = _abilityButtons.Values();
    _abilityButtons.Clear();
    for (int i = 0; i < buttons.Count(); ++i) {
        if (newAbilities.HasIndex(i)) {
            ShowOnButton(buttons[i], newAbilities[i]);
            _abilityButtons.Set(newAbilities[i], buttons[i]);
        } else {
            HideButton(buttons[i]);
        }
    }
    ShowNextAbility(nextAbility);
}

void BattleHudController::HideButton(const Ref<AbilityButtonBattleController>& button)
{
    // The other cards must not close up, because their glows would stay behind.
    engine::UpdateLayout();
    // Switched off only after the update above, so that the cards freeze in up-to-date places.
    CardTray->GetComponent<engine::LayoutGroup>()->SetEnabled(false);

    button->Object()->SetActive(false);
    // Since MoveGlowsUp the glow is no longer a child of the card, so hiding the card does not
    // hide it.
    if (const Ref<SceneObject> glow = button->GlowSceneObject())
        glow->SetActive(false);
}

void BattleHudController::Rekey(const Ref<AbilityController>& from, const Ref<AbilityController>& to,
    const Ref<AbilityButtonBattleController>& button)
{
    // Removing comes first so that the entry survives when both abilities are the same; the other
    // order would delete it.
    _abilityButtons.Remove(from);
    _abilityButtons.Set(to, button);
}

void BattleHudController::ShowOnButton(
    const Ref<AbilityButtonBattleController>& button, const Ref<AbilityController>& ability)
{
    const bool playable = ability->CanUse(_player) && ActorController::CurrentTurn() == _player;
    button->Init(ability, this, _player, playable ? CardStates::ACTIVE : CardStates::INACTIVE);
}

Ref<AbilityButtonBattleController> BattleHudController::ButtonOf(const Ref<AbilityController>& ability) const
{
    // Callers take an empty result to mean that the ability has no button.
    return _abilityButtons.Get(ability);
}

bool BattleHudController::IsAbilitySelectable(std::string_view id) const
{
    // Having a button is enough here, even one that cannot be clicked at the moment;
    // IsAbilityReady asks for that as well.
    return std::ranges::any_of(
        _abilityButtons.Keys(), [id](const Ref<AbilityController>& card) { return card->AbilityBase()->Id == id; });
}

bool BattleHudController::IsAbilityReady(const Ref<AbilityController>& a) const
{
    const auto button = ButtonOf(a);
    return button && button->CanClick();
}

bool BattleHudController::AreAbilitiesReadyToClick() const
{
    // With no buttons at all this is true, as all_of is for an empty range.
    return std::ranges::all_of(
        _abilityButtons.Values(), [](const auto& button) { return button && button->CanClick(); });
}

void BattleHudController::ToggleAbilityButtons(bool active)
{
    for (const auto& button : _abilityButtons.Values())
        button->SetInteractable(true, active, false);
}

void BattleHudController::UpatePowerToTarget(const Ref<ActorController>& a)
{
    // Stores the new target and compares the old one in a single step, so the power texts are
    // redone only when the target changes.
    if (std::exchange(_target, a) == a)
        return;
    for (const auto& button : _abilityButtons.Values())
        button->UpdatePowerText({});
    if (_nextAbilityButton)
        _nextAbilityButton->UpdatePowerText({});
}

void BattleHudController::UpdateAbilityButtons()
{
    for (const auto& button : _abilityButtons.Values())
        button->UpdateInteractiveState();
    // The preview exists only once ReadyNextAbility has run.
    if (!_nextAbilityButton)
        return;
    _nextAbilityButton->UpdateInteractiveState();
    _nextAbilityButton->UpdatePowerText({});
}

}  // namespace UI
