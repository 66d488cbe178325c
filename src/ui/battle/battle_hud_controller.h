#pragma once

#include "base/event.h"
#include "base/ordered_map.h"
#include "battle/actors/callout_info.h"
#include "ui/battle/i_battle_info_popup.h"
#include "ui/battle/widgets/ribbon_bar_controller.h"

class AbilityController;
class ActorController;
class IBattleHUDInputListener;
class OutputData;
class TurnIndicationController;
struct PVPInfo;

namespace engine {
class Animator;
class ClipPlayer;
class Text;
}

namespace UI {

class AbilityButtonBattleController;
class ButtonBaseController;
class CalloutQueue;
class EmoteDisplayController;
class EmoteSelectController;
class PlayerBattleHudController;

/// The screen of a battle: the hand, the meters, the heroes' panels and the turn ribbon. The battle drives it by direct
/// calls, and hears back only which card was played. Each group of members below has a source file of its own.
class BattleHudController : public Component {
public:
    using AbilitySelectionHandler = Delegate<const std::string&>;

    static void Describe(base::Type<BattleHudController>& type);

    // Set-up, meters and controls

    /// `enemy` and `pvpInfo` are empty in a normal fight.
    void Init(const Ref<ActorController>& player, const Ref<ActorController>& enemy, const Ptr<PVPInfo>& pvpInfo);
    void RegisterHandlers(const Ref<IBattleHUDInputListener>& l);
    void UnregisterHandlers(const Ref<IBattleHUDInputListener>& l);
    void SetUpRibbonBar() { RibbonBar->Init(); }
    void ClearRibbonBar() {}
    /// Destroys the HUD.
    void CleanUp();

    bool HudVisible() const { return _hudVisible; }
    void ToggleDisplay(bool on);
    /// Has health, cards and effects redrawn in the next frame.
    void MarkDirty() { _dirty = true; }
    void UpdateManaPips();
    void UpdateSpecialPips();
    /// Pulses the mana count.
    void ToggleCooldowns();
    void ToggleGroundReticle(bool on);
    void ToggleEnemyGroundReticle(bool on);

    void OnAutoToggleClicked();
    void OnSpeedClicked();
    void UpdateAutoFightText();
    void UpdateFastForwardText();
    /// Opens the options, which offer the way out.
    void QuitBattle();
    void ShowQuitBattleDialogue();

    // The card tray

    /// Plays the card as a tap would, but unless forced only while a finger is on it.
    void SelectCard(const Ref<AbilityController>& ability, bool forceSelect);
    void SwapAbilityCard(const Ref<AbilityController>& prevAbility, const Ref<AbilityController>& newAbility);
    /// Deals the whole tray anew. A button that gets no card is hidden for good.
    void SwapOutCards(const List<Ref<AbilityController>>& newAbilities, const Ref<AbilityController>& nextAbility);
    /// Whether the tray shows that card.
    bool IsAbilitySelectable(std::string_view id) const;
    bool IsAbilityReady(const Ref<AbilityController>& a) const;
    bool AreAbilitiesReadyToClick() const;
    /// Empty for a card that the tray does not show.
    Ref<AbilityButtonBattleController> ButtonOf(const Ref<AbilityController>& ability) const;
    /// Dims every card until the next redraw, whatever `active` says.
    void ToggleAbilityButtons(bool active);
    void ToggleSelectedButtons(bool /*selected*/) {}
    void UpatePowerToTarget(const Ref<ActorController>& a);
    // The buttons call these two.
    void OnSelectAbility(Ref<AbilityController> ability, const Ref<AbilityButtonBattleController>& controller = {});
    void OnAbilityButtonHeld(bool held, const Ref<AbilityButtonBattleController>& originController);

    // What happens in the battle

    void OnActorTurnReady(const Ref<ActorController>& actor);
    void OnPlayerTurnComplete();
    void OnPlayerKilled();
    void OnPlayerDamaged();
    void OnEnemyPlayerDamaged();
    void OnPlayerAbilityQueued(const Ref<AbilityController>& a);
    void OnPlayerAbilityDequeued(const Ref<AbilityController>& a);
    void OnPlayerAbilityStarted(const Ref<AbilityController>& a);
    void OnEnemyAbilityStarted(const Ref<AbilityController>& a);
    void OnPlayerAbilityCompleted(const Ref<AbilityController>& a);
    void OnActorOutputInfo(const Ref<ActorController>& a, const Ptr<OutputData>& outputInfo);
    void OnActorCalloutInfo(const Ref<ActorController>& a, const Ptr<CalloutInfo>& info);
    void OnActorCalloutInfo(const Ref<ActorController>& a, const std::string& calloutText);
    void OnEmoteReceived(const std::string& emoteId);
    void UpdateHazardDisplay();
    void ShowInfoPopup(const Ref<ActorController>& a);

    /// Hears the id of each card that is played.
    Event<const std::string&> OnAbilitySelected;

    Ref<engine::ClipPlayer> HudAnimator;
    Ref<RibbonBarController> RibbonBar;
    Ref<SceneObject> WaveBannerContainer;
    Ref<engine::Text> WaveCount;  ///< The battle writes it.
    Ref<SceneObject> HazardGroup;

    Ref<SceneObject> InnateContainer;
    Ref<SceneObject> CardTray;
    Ref<SceneObject> NextContainer;
    Ref<engine::Text> ManaCount;
    Ref<engine::Animator> ManaCountAnimator;
    Ref<SceneObject> ManaPipsContainer;

    Ref<ButtonBaseController> SettingsButton;
    Ref<ButtonBaseController> PVPSettingsButton;
    Ref<ButtonBaseController> AffinityButton;
    Ref<SceneObject> AffinityWheelContainer;
    Ref<SceneObject> FastForwardGroup;
    Ref<engine::Text> FastForwardButtonText;
    Ref<engine::Text> AutoPlayButtonText;

    Ref<UI::PlayerBattleHudController> PlayerBattleHudController;
    // Only the HUD of a match has these.
    Ref<UI::PlayerBattleHudController> EnemyPlayerBattleHudController;
    Ref<UI::EmoteSelectController> EmoteSelectController;
    Ref<EmoteDisplayController> PlayerEmoteController;
    Ref<EmoteDisplayController> EnemyEmoteController;

private:
    using Abilities = List<Ref<AbilityController>>;

    void OnCreated() override;
    void Tick() override;

    void InitPanels(const Ref<ActorController>& enemy, const Ptr<PVPInfo>& pvpInfo);
    void ShowControls();
    List<Ref<ButtonBaseController>> PopupButtons() const;
    List<Ref<UI::PlayerBattleHudController>> Panels() const;
    void UpdateHealth();
    void UpdatePropertyIcons();

    void SetUpCardTray();
    void DealUnlockedSlots(const Abilities& cards);
    void DealQuickStart(const Abilities& cards);
    static void PreloadAbilityIcon(const Ref<AbilityController>& ability);
    void AddButton(const Ref<AbilityController>& ability);
    void ReadyNextAbility();
    void ShowNextAbility(const Ref<AbilityController>& ability);
    Routine MoveGlowsUp();
    void SwapInNextAbility(const Ref<AbilityController>& prevAbility);
    void HideButton(const Ref<AbilityButtonBattleController>& button);
    void Rekey(const Ref<AbilityController>& from, const Ref<AbilityController>& to,
        const Ref<AbilityButtonBattleController>& button);
    /// Lit when it can be played right now.
    void ShowOnButton(const Ref<AbilityButtonBattleController>& button, const Ref<AbilityController>& ability);
    void UpdateAbilityButtons();

    Ref<CalloutQueue> CalloutsOf(const Ref<ActorController>& actor) const;
    void RefreshInfoPopup();

    Ref<ActorController> _player;
    bool _hudVisible = false;
    bool _dirty = false;
    int _fastForwardIndex = 0;
    List<Ref<engine::ClipPlayer>> _manaPipAnimators;
    Ref<SceneObject> _targetReticle;
    Ref<SceneObject> _enemyPlayerReticle;

    /// The hand and the innate cards. A played card stays in it until its button has faded out.
    OrderedMap<Ref<AbilityController>, Ref<AbilityButtonBattleController>> _abilityButtons;
    Ref<AbilityButtonBattleController> _nextAbilityButton;
    Ref<ActorController> _target;  ///< Against whom the cards show their power.

    OrderedMap<std::string, int> _queuedAbilities;
    Ref<CalloutQueue> _playerCallouts;
    Ref<CalloutQueue> _opponentCallouts;
    Ref<TurnIndicationController> _turnIndicator;
    Ref<IBattleInfoPopup> _infoPopup;
};

}  // namespace UI
