/*
 * Passes battle events on to the parts of the HUD that show them: the turn banner, the two player
 * panels, the callout queues, the emote display and the hazard line. State kept between events is
 * small: a count of queued uses per ability row, a turn banner that is loaded at first need and
 * then reused, and at most one info popup. Callouts are sorted into two queues by the actor's
 * owner, and each one that is added also refreshes the popup.
 */
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/hazards/hazard_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/heroes/character.h"
#include "ui/battle/actor_display.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/callouts/callout_queue.h"
#include "ui/battle/callouts/hazard_callout_controller.h"
#include "ui/battle/player_battle_hud_controller.h"
#include "ui/battle/turn_indication_controller.h"
#include "ui/battle/widgets/emote_display_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

void BattleHudController::OnActorTurnReady(const Ref<ActorController>& actor)
{
    // Companions, the opponent's actors and battles outside a match get no banner. The null test
    // stands first because the next two read through the actor.
    if (!actor || actor->IsCompanion() || actor->OwnerID == Owners::Opponent || !ActorDisplay::InMatch())
        return;

    // If the prefab does not load, the indicator stays empty and the next turn tries again.
    if (!_turnIndicator) {
        const Ref<SceneObject> banner = UIManager::LoadPrefab(ConstantsManager::CM::TURN_ANIM_TEMPLATE);
        if (!banner)
            return;
        WindowsManager::Instance()->AddToCanvas(banner, UILayer::OVERLAY);
        _turnIndicator = banner->GetComponent<TurnIndicationController>();
    }
    _turnIndicator->UpdateAndPlay(actor);
}

void BattleHudController::OnPlayerTurnComplete()
{
    // If the turn is still the player's, or already the player's again, the buttons stay as they
    // are.
    if (ActorController::CurrentTurn() != _player)
        ToggleAbilityButtons(false);
    UpdatePropertyIcons();
}

void BattleHudController::OnPlayerKilled()
{
    _fastForwardIndex = 0;
    UpdateFastForwardText();
    UpdateAutoFightText();
}

void BattleHudController::OnPlayerDamaged()
{
    PlayerBattleHudController->OnPlayerDamaged();
}

void BattleHudController::OnEnemyPlayerDamaged()
{
    // The opponent's panel may be absent, while the player's is taken for granted.
    if (EnemyPlayerBattleHudController)
        EnemyPlayerBattleHudController->OnPlayerDamaged();
}

void BattleHudController::OnPlayerAbilityQueued(const Ref<AbilityController>& a)
{
    // Counted by row ID, so two queued uses of one ability raise the same entry twice.
    if (a)
        ++_queuedAbilities[RowOf(a)->ID];
}

void BattleHudController::OnPlayerAbilityDequeued(const Ref<AbilityController>& a)
{
    // With two uses queued, the first dequeue leaves 1 and keeps the entry, and the second reaches
    // 0 and removes it. Testing for <= 0 also keeps a negative count from staying behind.
    if (a && --_queuedAbilities[RowOf(a)->ID] <= 0)
        _queuedAbilities.Remove(RowOf(a)->ID);
}

void BattleHudController::OnPlayerAbilityStarted(const Ref<AbilityController>& a)
{
    PlayerBattleHudController->OnAbilityPlayed(a);
}

void BattleHudController::OnEnemyAbilityStarted(const Ref<AbilityController>& a)
{
    // Outside a match the player's panel shows the enemy's abilities too.
    if (const auto panel = ActorDisplay::InMatch() ? EnemyPlayerBattleHudController : PlayerBattleHudController)
        panel->OnAbilityPlayed(a);
}

void BattleHudController::OnPlayerAbilityCompleted(const Ref<AbilityController>& a)
{
    if (a)
        MarkDirty();
}

void BattleHudController::OnActorOutputInfo(const Ref<ActorController>& a, const Ptr<OutputData>& outputInfo)
{
    CalloutsOf(a)->Add(a, outputInfo);
    RefreshInfoPopup();
}

void BattleHudController::OnActorCalloutInfo(const Ref<ActorController>& a, const Ptr<CalloutInfo>& info)
{
    CalloutsOf(a)->Add(a, info);
    RefreshInfoPopup();
}

void BattleHudController::OnActorCalloutInfo(const Ref<ActorController>& a, const std::string& calloutText)
{
    // Wrapped as a CalloutInfo, plain text takes the same way as the other callouts, with the same
    // choice of queue and the same refresh.
    OnActorCalloutInfo(a, CalloutInfo::TextToCalloutInfo(calloutText));
}

Ref<CalloutQueue> BattleHudController::CalloutsOf(const Ref<ActorController>& actor) const
{
    // An owner other than Player, whichever it is, falls to the opponent's queue. The actor must
    // not be null.
    return actor->OwnerID == Owners::Player ? _playerCallouts : _opponentCallouts;
}

void BattleHudController::OnEmoteReceived(const std::string& emoteId)
{
    if (!EnemyEmoteController || !EnemyPlayerBattleHudController)
        return;
    // The emote is played with the opponent's character ID, so without an actor on that panel
    // nothing plays.
    if (const Ref<ActorController> enemy = EnemyPlayerBattleHudController->Player())
        EnemyEmoteController->PlayEmote(emoteId, enemy->CharacterBase()->ID);
}

void BattleHudController::UpdateHazardDisplay()
{
    const auto line = HazardGroup->GetComponent<HazardCalloutController>();
    const Ptr<HazardController> hazard = HazardManager::GetFirstHazard();
    if (!line || !hazard)
        return;
    // The line is filled before the group is shown, so it does not appear with old contents.
    line->SetHazardInfo(hazard);
    HazardGroup->SetActive(true);
}

void BattleHudController::ShowInfoPopup(const Ref<ActorController>& a)
{
    // While a popup is open, a call for another actor is ignored too.
    if (_infoPopup)
        return;
    // The second argument is true only for the player's own companion in a match.
    _infoPopup
        = ActorDisplay::OpenInfoPopup(a, ActorDisplay::InMatch() && a->OwnerID == Owners::Player && a->IsCompanion());
}

void BattleHudController::RefreshInfoPopup()
{
    if (_infoPopup)
        _infoPopup->UpdateStatus();
}

}  // namespace UI
