#pragma once

#include "ui/battle/cards/ability_button_view.h"

class AbilityController;
class ActorController;

namespace UI {

class BattleHudController;

/// A card of the battle tray: a tap plays it, and a hold opens its popup.
class AbilityButtonBattleController : public AbilityButtonView {
public:
    static constexpr auto TEXT_PULSE_ANIMATION = "TextPulseOnce";

    static void Describe(base::Type<AbilityButtonBattleController>& type);

    using AbilityButtonView::Init;
    void Init(const Ref<AbilityController>& abilityController, const Ref<BattleHudController>& battleHud,
        const Ref<ActorController>& player, CardStates initialCardState);

    /// Works out whether the card can be played now, and shows it.
    void UpdateInteractiveState();
    /// With `manaDim` the card always ends up unusable. Repeating the last values does nothing unless forced.
    void SetInteractable(bool manaDim, bool interactable, bool forceUpdate);
    /// Plays the card if it can be played, and lets the button spring back.
    void ActivateAbilityButton();
    /// The same, for a button that is down or when forced.
    void SelectCard(bool forceSelect);
    /// Fades out and in again. `onComplete` runs in between, which is the moment to `Init` another card.
    void ToggleFade(std::function<void()> onComplete);

    Ref<AbilityController> GetAbilityController() const { return _abilityController; }
    bool CanClick() const { return _allowInput && !_isFading && _activatable; }
    bool HasFocus() const { return _hasFocus; }
    Ref<SceneObject> GlowSceneObject() const;
    Color GetPowerColor(float power) const;
    std::string GetPowerText() override;
    void ShowCardPopup() override;

    /// For the preview of the next card, which never becomes usable.
    bool LockInteraction = false;

protected:
    void OnEnabled() override;
    void Tick() override;
    void OnButtonPointerDown() override;
    void OnButtonPointerUp() override;
    void OnButtonPointerExit() override;

private:
    void OnButtonHold();
    void ReportHeld(bool held);
    void ActivateAbility();
    bool HeroMayPlay() const;
    bool WouldUseSpecial() const;
    void UpdatePreviewedPower();
    Color ColorOfChange(float change) const;
    Routine PlayButtonFadeTransition(std::function<void()> onComplete);

    Color _DefaultPowerValueColor;
    Color _PositivePowerValueColor;
    Color _NegativePowerValueColor;
    bool _isFading = false;
    int _lastPower = 0;
    int _lastInitialPower = 0;
    /// Playing the card would use the hero's special.
    bool _hasFocus = false;
    bool _activatable = false;
    bool _lastManaDim = true;
    bool _lastInteractable = true;
    /// The last two were applied to an earlier card, or before the button was hidden.
    bool _lookIsStale = false;
    /// The HUD blocks the other cards until it hears of this one's release.
    bool _reportedHeld = false;
    Ref<AbilityController> _abilityController;
    Ref<BattleHudController> _battleHud;
    Ref<ActorController> _player;
    Ptr<QEL::Client::Gamedata::AbilityData> _abilityData;
};

}  // namespace UI

using UI::AbilityButtonBattleController;
