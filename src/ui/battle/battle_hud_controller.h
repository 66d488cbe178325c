#pragma once

#include "base/event.h"
#include "battle/actors/callout_info.h"
#include "ui/battle/ribbon_bar_controller.h"

class AbilityController;
class ActorController;
class IBattleHUDInputListener;
class OutputData;
struct PVPInfo;

namespace engine {
class Text;
}

namespace UI {

class AbilityButtonBattleController;

/// The screen of a battle: the hand, the meters and the turn ribbon.
class BattleHudController : public Component {
public:
    static void Describe(base::Type<BattleHudController>& type);

    bool IsAbilityReady(const Ref<AbilityController>& ability) const;
    bool AreAbilitiesReadyToClick() const;
    bool IsAbilitySelectable(std::string_view abilityID) const;
    /// Plays the card as a touch would.
    void SelectCard(const Ref<AbilityController>& ability, bool autoSelected);
    void SwapAbilityCard(const Ref<AbilityController>& prevAbility, const Ref<AbilityController>& newAbility);
    void OnSelectAbility(Ref<AbilityController> ability, const Ref<AbilityButtonBattleController>& controller = {});
    void OnAbilityButtonHeld(bool held, const Ref<AbilityButtonBattleController>& originController);
    void UpdateAutoFightText();
    void ToggleDisplay(bool shown);
    bool IsVisible() const;

    void Init(const Ref<ActorController>& player, const Ref<ActorController>& enemy, const Ptr<PVPInfo>& pvpInfo);
    void SetUpRibbonBar();
    void CleanUp();
    void RegisterHandlers(const Ref<IBattleHUDInputListener>& l);
    void UnregisterHandlers(const Ref<IBattleHUDInputListener>& l);

    void MarkDirty();
    void UpdateSpecialPips();
    void UpdateManaPips();
    void UpdateFastForwardText();
    void UpdateHazardDisplay();
    void ToggleCooldowns();
    void UpatePowerToTarget(const Ref<ActorController>& actor);
    void ShowInfoPopup(const Ref<ActorController>& actor);

    void OnPlayerDamaged();
    void OnEnemyPlayerDamaged();
    void OnPlayerKilled();
    void OnPlayerAbilityStarted(const Ref<AbilityController>& ability);
    void OnEnemyAbilityStarted(const Ref<AbilityController>& ability);
    void OnPlayerAbilityQueued(const Ref<AbilityController>& ability);
    void OnPlayerAbilityDequeued(const Ref<AbilityController>& ability);
    void OnPlayerAbilityCompleted(const Ref<AbilityController>& ability);
    void OnActorTurnReady(const Ref<ActorController>& actor);
    void OnActorOutputInfo(const Ref<ActorController>& actor, const Ptr<OutputData>& output);
    void OnActorCalloutInfo(const Ref<ActorController>& actor, const Ptr<CalloutInfo>& callout);
    void OnActorCalloutInfo(const Ref<ActorController>& actor, const std::string& text);

    Event<const std::string&> OnAbilitySelected;
    Ref<engine::Text> WaveCount;
    Ref<RibbonBarController> RibbonBar;
};

}  // namespace UI
