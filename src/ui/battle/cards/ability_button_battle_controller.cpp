/*
 * Makes a card a button that plays an ability in battle. The pointer handlers and Tick share
 * _buttonDown, _pointerIn and _heldTime: a short press plays the card on release, a long one opens
 * its popup. UpdateInteractiveState works out whether the hero may play it, and SetInteractable
 * turns that into look, glow and _activatable, which ActivateAbility requires. During a fade,
 * presses are ignored until the routine has brought the button back.
 */
#include "ui/battle/cards/ability_button_battle_controller.h"

#include "base/type.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/classes/character_class_base.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/card_figures.h"
#include "client/data/constants/ui_constants.h"
#include "core/animator_extension.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/ui_audio_controller.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/framework/widgets/display/ui_card.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void AbilityButtonBattleController::Describe(base::Type<AbilityButtonBattleController>& type)
{
    using Self = AbilityButtonBattleController;
    type.Base<AbilityButtonView>()
        .Field("LockInteraction", &Self::LockInteraction)
        .Field("_DefaultPowerValueColor", &Self::_DefaultPowerValueColor)
        .Field("_PositivePowerValueColor", &Self::_PositivePowerValueColor)
        .Field("_NegativePowerValueColor", &Self::_NegativePowerValueColor);
}

void AbilityButtonBattleController::Init(const Ref<AbilityController>& abilityController,
    const Ref<BattleHudController>& battleHud, const Ref<ActorController>& player, CardStates initialCardState)
{
    if (!abilityController)
        return;
    _abilityController = abilityController;
    _abilityData = abilityController->AbilityBase()->GetAbilityData();
    // The controller is stored before this call because filling the face asks for the power text,
    // and GetPowerText answers "0" without a controller.
    Init(abilityController->AbilityBase(), CardMode::BATTLE);
    _battleHud = battleHud;
    _player = player;
    // Makes the next UpdateInteractiveState apply its result even if the flags equal those of the
    // previous ability.
    _lookIsStale = true;
    SetCardState(initialCardState);
}

Ref<SceneObject> AbilityButtonBattleController::GlowSceneObject() const
{
    return _uiCardView && _uiCardView->GlowImage ? _uiCardView->GlowImage->Object() : nullptr;
}

void AbilityButtonBattleController::OnEnabled()
{
    // The base's refresh makes every card look playable.
    AbilityButtonView::OnEnabled();
    _lookIsStale = true;
    UpdateInteractiveState();
}

void AbilityButtonBattleController::Tick()
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (!battle || !_buttonDown || !_pointerIn)
        return;
    // Frame time runs at the battle's speed, but a hold should always take as long.
    _heldTime += engine::Time::Delta();
    // With the default of 0.5 and a battle speed of 2, the limit is 1 second of frame time, which
    // passes in half a real second.
    if (_heldTime >= _actionTime * battle->GameTimeScale()) {
        OnButtonHold();
        _heldTime = 0;
    }
}

void AbilityButtonBattleController::OnButtonHold()
{
    // Where popups are forbidden the press stays alive, and its release can still play the card.
    if (!FtueManager::ShowPopups())
        return;
    ShowCardPopup();
    // The finger is still on the card; with this cleared, SelectCard ignores its release and the
    // card is not played after its popup.
    _buttonDown = false;
    Release();
}

void AbilityButtonBattleController::ShowCardPopup()
{
    AbilityButtonView::ShowCardPopup();
    ReportHeld(false);
}

void AbilityButtonBattleController::ReportHeld(bool held)
{
    _reportedHeld = held;
    if (_battleHud)
        _battleHud->OnAbilityButtonHeld(held, this);
}

void AbilityButtonBattleController::OnButtonPointerDown()
{
    if (!_allowInput || _isFading || !_player || _player->AIActive())
        return;
    _pointerIn = true;
    _heldTime = 0;
    AbilityButtonView::OnButtonPointerDown();
    ReportHeld(true);
}

void AbilityButtonBattleController::OnButtonPointerUp()
{
    _heldTime = 0;
    // Both answers are taken before SelectCard, which clears _pointerIn on its way through
    // ActivateAbilityButton.
    const bool counts = !_isFading && _allowInput && _pointerIn;
    // A hold that the HUD was told of is also ended there, even if a fade or AllowInput(false)
    // came in between and the release itself no longer counts.
    const bool endsHold = counts || !_pointerIn || _reportedHeld;
    if (counts) {
        ReportClickToTutorial();
        SelectCard(false);
    }
    _buttonDown = false;
    if (endsHold)
        ReportHeld(false);
}

void AbilityButtonBattleController::OnButtonPointerExit()
{
    AbilityButtonView::OnButtonPointerExit();
    // Time held before the pointer left does not count towards the popup.
    _heldTime = 0;
}

// forceSelect plays the card without a press; the checks in ActivateAbility still apply.
void AbilityButtonBattleController::SelectCard(bool forceSelect)
{
    if (_buttonDown || forceSelect)
        ActivateAbilityButton();
}

// The press ends in the same way, sound included, whether or not ActivateAbility let the ability
// through.
void AbilityButtonBattleController::ActivateAbilityButton()
{
    ActivateAbility();
    Release();
    _pointerIn = false;
    if (_AudioController)
        _AudioController->Play();
}

void AbilityButtonBattleController::ActivateAbility()
{
    // _activatable dates from the last SetInteractable, so the battle is asked again at the moment
    // of use.
    if (!_activatable || !BattleManager::Instance()->CanActorActivateAbility(_player, _abilityController))
        return;
    AudioManager::PlaySound("battle_ability_button");
    _battleHud->OnSelectAbility(_abilityController, this);
    SetCardState(CardStates::INACTIVE);
}

void AbilityButtonBattleController::UpdateInteractiveState()
{
    if (!_player)
        return;
    const bool isBusy = LockInteraction || !_abilityController->CanUse(_player)
        || _player->ActionPhase() != ActionPhases::PLAYER_ACTIONS
        || _player->ActorState() == ActorStates::USING_ABILITY;
    const bool usable = !isBusy && HeroMayPlay();
    // Three outcomes: a busy card passes false, false; a free card that the hero may not play
    // passes true, false; a playable one passes false, true. So manaDim also covers another
    // actor's turn, not just a lack of mana.
    SetInteractable(!isBusy && !usable, usable, _lookIsStale);
}

bool AbilityButtonBattleController::HeroMayPlay() const
{
    return _player->ActorClass()->CanUseAbility(_abilityController) && ActorController::CurrentTurn() == _player;
}

void AbilityButtonBattleController::SetInteractable(bool manaDim, bool interactable, bool forceUpdate)
{
    // Unchanged flags normally end here. A forced call gets past, because Init and OnEnabled reset
    // the look without touching the flags.
    if (manaDim == _lastManaDim && interactable == _lastInteractable && !forceUpdate)
        return;
    _lastManaDim = manaDim;
    _lastInteractable = interactable;
    _lookIsStale = false;
    if (!_player)
        return;

    UpdatePowerText();
    // Has to follow UpdatePowerText, whose preview writes _hasFocus too; the focus glow below goes
    // by this value.
    _hasFocus = WouldUseSpecial();
    _activatable = !manaDim && interactable && HeroMayPlay();
    SetCardState(_activatable ? CardStates::ACTIVE : CardStates::INACTIVE);
    // Coming to rest would cut a fade short.
    if (_activatable && !_isFading)
        SetCurrentButtonState(AbilityButtonStates::ACTIVE, false);
    SetGlow(CM::BOOL_GLOW, _activatable);
    SetGlow(CM::BOOL_FOCUS, _activatable && _hasFocus);
}

bool AbilityButtonBattleController::WouldUseSpecial() const
{
    using GameplayCommon::ClassTypes;
    switch (_abilityData->Class) {
    case ClassTypes::DIZUZIR:
    case ClassTypes::SCARECROW:
    case ClassTypes::JACK:
        return _player->ActorClass()->AbilityHasSpecial(_abilityController)
            && _player->ActorClass()->CanActivateSpecial();
    case ClassTypes::LION:
        // A cost equal to what the hero holds is enough: 3 against 3 passes. An ability that adds
        // special does not qualify, whatever it costs.
        return _abilityData->SpecialAdd <= 0 && _abilityData->SpecialCost <= _player->CurrentSpecial();
    default:
        return false;
    }
}

std::string AbilityButtonBattleController::GetPowerText()
{
    if (!_abilityController)
        return "0";
    // The figures are worked out only for a face with a label; otherwise the last known number is
    // returned. Outside battle both values are set equal, which gives the default colour.
    if (const Ref<engine::Text> label = _uiCardView->PowerText) {
        if (InBattleMode())
            UpdatePreviewedPower();
        else
            _lastPower = _lastInitialPower = GameplayUtility::GetAbilityPowerValue(_abilityController);
        label->SetColor(ColorOfChange(static_cast<float>(_lastPower - _lastInitialPower)));
    }
    return std::to_string(_lastPower);
}

void AbilityButtonBattleController::UpdatePreviewedPower()
{
    const auto preview = GameplayUtility::GetAbilityPowerValuePreview(_abilityController);
    _hasFocus = preview.Focused;
    // Compared before _lastPower is overwritten, so the pulse marks a change: 40 to 55 plays it, a
    // second 55 does not.
    if (const Ref<engine::ClipPlayer> pulse = _uiCardView->PowerTextAnimation;
        pulse && preview.OutputPower != _lastPower) {
        pulse->Stop();
        pulse->Play(TEXT_PULSE_ANIMATION);
    }
    _lastInitialPower = preview.InitialPower;
    _lastPower = preview.OutputPower;
}

// In battle, an ability with a non-zero initial power is coloured by the hero's stats, and `power`
// is not used.
Color AbilityButtonBattleController::GetPowerColor(float power) const
{
    if (InBattleMode() && _abilityController->InitialPowerValue() != 0)
        return ColorOfChange(
            static_cast<float>(GameplayUtility::GetStatsComparisonToInitial(_player, _abilityController)));
    return ColorOfChange(power - static_cast<float>(_initialPowerValue));
}

Color AbilityButtonBattleController::ColorOfChange(float change) const
{
    if (change == 0)
        return _DefaultPowerValueColor;
    return change > 0 ? _PositivePowerValueColor : _NegativePowerValueColor;
}

// Drops a press in progress, so that its release cannot play the card during the fade.
void AbilityButtonBattleController::ToggleFade(std::function<void()> onComplete)
{
    _isFading = true;
    _heldTime = 0;
    _buttonDown = false;
    StartRoutine(PlayButtonFadeTransition(std::move(onComplete)));
}

Routine AbilityButtonBattleController::PlayButtonFadeTransition(std::function<void()> onComplete)
{
    using AnimatorExtension::PlayWithCallback;
    if (_currentButtonState == AbilityButtonStates::DOWN) {
        co_await PlayWithCallback(_uiCardView->ButtonAnimator, CM::CLIP_ABILITY_BUTTON_RELEASE);
        _currentButtonState = AbilityButtonStates::RELEASE;
    }
    co_await PlayWithCallback(_uiCardView->ButtonAnimator, CM::CLIP_ABILITY_BUTTON_OUT);
    // Runs while the card is out, so what it changes is in place before the card comes back in.
    if (onComplete)
        onComplete();
    co_await PlayWithCallback(_uiCardView->ButtonAnimator, CM::CLIP_ABILITY_BUTTON_IN);
    // Cleared before the update below, since SetInteractable does not bring a fading button to
    // rest.
    _isFading = false;
    SetCurrentButtonState(AbilityButtonStates::ACTIVE, false);
    UpdateInteractiveState();
}

}  // namespace UI
