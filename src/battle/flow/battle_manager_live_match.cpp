/*
 * Ties a running battle to the live-match service and to the peer on the other side. A relayed
 * move enters at DoPVPAbility, waits in PVPActionReadyRoutine until the local battle has caught
 * up, and is played by PlayRelayedMove. When the opponent leaves, a routine shows a notice and
 * then kills their lead actor; when the player gives up, ForfeitMatch stops the battle where it
 * stands and reports it. Emotes and app pauses pass through here too.
 */
#include "battle/flow/battle_manager.h"

#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/flow/i_pvp_post_battle_window.h"
#include "battle/flow/pvp_results_config.h"
#include "battle/rules/battle_numbers.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/services/pvp_service.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

using namespace ConstantsManager;
using QEL::Client::Service::PVPService;

namespace {

constexpr float OpponentQuitNoticeTime = 2;
constexpr int StarsForForfeit = 3;

}  // namespace

// Null while there is no client manager, so callers here test the result before using it.
Ptr<PVPService> BattleManager::LiveMatch()
{
    return ClientManager::Instance() ? ClientManager::Instance()->PVPService() : nullptr;
}

void BattleManager::ApplyPVPSettings()
{
    // A saved battle that is being restored keeps its own turn order and gets no second mana
    // bonus.
    if (!IsPVP() || LoadingPrevGameData)
        return;

    // Slot 0 puts the player's lead at turn position 0 and the opponent's at 1; any other slot
    // swaps them. Whoever goes second gets the bonus mana.
    const std::string opener = PVPSlot() == 0 ? PLAYER_TAG : OPPONENT_TAG;
    if (const Ref<ActorController> first = _factory->GetActorByOwnerAndPosition(opener, 0))
        _turnManager->OverwriteTurnPosition(0, first);
    if (const Ref<ActorController> second = _factory->GetActorByOwnerAndPosition(GetOpposingOwner(opener), 0)) {
        _turnManager->OverwriteTurnPosition(1, second);
        second->FillMana(GameplayUtility::ParseConstant(PVP_MANA_BONUS_ID, 1));
    }
}

bool BattleManager::CanSendPVPActions(const Ref<ActorController>& source) const
{
    return source && IsServerMatch() && source->IsPC() && source->ActionPhase() == ActionPhases::PLAYER_ACTIONS;
}

void BattleManager::DoPVPAbility(const Ptr<PVPAction>& action)
{
    if (!IsServerMatch() || !action)
        return;
    // pos_index is looked up as an actor's unique ID, not as a board position. The lambda holds
    // its own copies of actor and action because it runs after this call has returned.
    if (const Ref<ActorController> actor = _factory->GetActorByUniqueID(action->pos_index))
        StartRoutine(PVPActionReadyRoutine(actor, action, [this, actor, action] { PlayRelayedMove(actor, *action); }));
}

// Parameters are taken by value: the coroutine outlives the caller's frame, where references could
// dangle.
Routine BattleManager::PVPActionReadyRoutine(Ref<ActorController> actor, Ptr<PVPAction> action, Callback callback)
{
    // This battle may lag behind the peer's. A card played while the actor's effects still tick would not leave its
    // hand.
    co_await While([&] {
        // Nothing is left to wait for once the actor is gone or dead, or is already choosing its
        // action, whatever the turn counts say.
        if (!actor || actor->Dead() || actor->ActionPhase() == ActionPhases::PLAYER_ACTIONS)
            return false;
        // An action from turn 7 waits while this battle is on turn 5. From turn 7 on it waits only
        // while the actor holds the current turn without having reached PLAYER_ACTIONS.
        return action->TurnCount > TurnCount || actor == ActorController::CurrentTurn();
    });
    // Also reached when the actor has gone, which is why PlayRelayedMove tests it again.
    callback();
}

void BattleManager::PlayRelayedMove(const Ref<ActorController>& actor, const PVPAction& action)
{
    if (!actor || action.action_id == PVPService::ACTION_STUNNED || IsOver())
        return;
    // Handled before the target lookup, since a timeout needs no target.
    if (action.action_id == PVPService::ACTION_TIMEDOUT)
        return actor->TurnTimedOut();

    const Ref<ActorController> target = _factory->GetActorByUniqueID(action.target);
    // Relayed abilities drive the opponent's actors only; the player's own are never moved from
    // here.
    if (!target || actor->OwnerID != OPPONENT_TAG)
        return;
    SelectNewTarget(target, false);
    if (const Ref<AbilityController> ability = actor->GetAbility(action.action_id))
        actor->ActivateAbility(actor->GetAbilityConfig(ability), ability);
}

void BattleManager::SetAI(std::string_view owner, int pos, bool active)
{
    if (const Ref<ActorController> actor = _factory->GetActorByOwnerAndPosition(owner, pos))
        actor->SetAI(active);
}

void BattleManager::StopTurnTimeout()
{
    if (IsServerMatch() && LiveMatch())
        LiveMatch()->StopTurnTimer();
}

void BattleManager::OnApplicationPause(bool paused)
{
    if (!LiveMatch())
        return;
    if (paused)
        LiveMatch()->OnMinimize();
    else
        LiveMatch()->OnMaximize();
}

void BattleManager::PVPOpponentQuit()
{
    if (_pvpOpponentHasQuit || !IsServerMatch() || IsWaveComplete())
        return;
    // Latches the notice, so a repeated quit message starts no second routine.
    _pvpOpponentHasQuit = true;
    StartRoutine(PVPOpponentQuitRoutine());
}

Routine BattleManager::PVPOpponentQuitRoutine()
{
    // The opponent may leave before the fight phase begins, so the notice is held back until then.
    // Either lead may have died by that time, hence the checks below.
    co_await Until([this] { return IsFighting(); });
    StopTurnTimeout();
    if (!_factory || IsDead(0, PLAYER_TAG) || IsDead(0, OPPONENT_TAG))
        co_return;

    const Ref<WindowsManager> windows = WindowsManager::Instance();
    ShowPVPForfeit();
    windows->CloseAllWindows(UILayer::POPUP);
    windows->ToggleInputBlock(this, true);
    co_await Seconds(OpponentQuitNoticeTime);

    HidePVPForfeit();
    windows->ToggleInputBlock(this, false);
    // No victory is set here. DecideVictory later reads the outcome from whether a player actor
    // remains.
    KillActor(0, OPPONENT_TAG);
}

void BattleManager::ShowPVPForfeit()
{
    if (!IsServerMatch())
        return;
    // The overlay is loaded on first use and reused until HidePVPForfeit destroys it and empties
    // the member.
    if (!_pvpForfeitOverlay) {
        _pvpForfeitOverlay = UIManager::LoadPrefab(CM::PVP_FORFEIT_TEMPLATE);
        WindowsManager::Instance()->AddToCanvas(_pvpForfeitOverlay, UILayer::OVERLAY);
    }
    _pvpForfeitOverlay->SetActive(true);
}

void BattleManager::HidePVPForfeit()
{
    Destroy(std::exchange(_pvpForfeitOverlay, {}));
}

// CompleteBattle and FinishTurn both return unless the state is RUNNING, which is how the RESULTS
// state set here holds them off.
void BattleManager::ForfeitMatch(bool showResults)
{
    if (!IsServerMatch() || !LiveMatch())
        return;
    StopTurnTimeout();
    // The match is lost where it stands. No turn follows, the opponent starts no move, and the end of a move that is
    // under way neither reports a second result nor takes the result window away.
    _battleState = BattleStates::RESULTS;

    const int stars = GetStarRating(false);
    const auto onAnswer = [this, stars, showResults](Ptr<ResponseError> error, Ptr<PVPMatchCompleteResponse> answer) {
        // The forfeit itself has been sent by now; an error only means that no results window
        // opens. IsAlive() guards the members used below.
        if (error || !showResults || !IsAlive())
            return;
        _pvpResultsConfig = MakePVPResults(stars, StarsForForfeit);
        _pvpResultsConfig->TakeAnswer(answer);
        InitPVPPostBattleScreen();
    };
    LiveMatch()->SendMatchForfeit(stars, BusyUntil(this, onAnswer));
}

void BattleManager::InitPVPPostBattleScreen()
{
    HideActorDisplays();
    if (_hud)
        _hud->ToggleDisplay(false);
    if (const auto window
        = WindowsManager::Open<IPVPPostBattleWindow>(CM::PVP_POST_BATTLE_SCREEN_TEMPLATE, UILayer::POPUP))
        window->Init(_pvpResultsConfig);
}

void BattleManager::SendEmote(const std::string& emoteId)
{
    if (!LiveMatch() || !_factory)
        return;
    LiveMatch()->SendEmote(emoteId);
    PostEmote(PLAYER_TAG, UIEvents::PLAYER_EMOTE, emoteId);
}

void BattleManager::OnEmoteReceived(const std::string& emoteId)
{
    if (!_hud || !_factory)
        return;
    _hud->OnEmoteReceived(emoteId);
    PostEmote(OPPONENT_TAG, UIEvents::OPPONENT_EMOTE, emoteId);
}

void BattleManager::PostEmote(std::string_view owner, UIEvents event, const std::string& emoteId)
{
    // A missing lead does not stop the event: it is still posted with a null Initiator, which
    // listeners have to expect.
    const Ref<ActorController> lead = _factory->GetActorByOwnerAndPosition(owner, 0);
    if (lead)
        lead->LastEmoteSent = emoteId;
    Post(BattleManagerEventCategories::UI,
        New<BattleManagerEventArgs>(BattleManagerEventArgs{.Initiator = lead, .UIEvent = event, .S = emoteId}));
}

void BattleManager::TrackEmpoweredAbility(int actorUID, const std::string& abilityID)
{
    // Each ability is kept once per actor, so a single UntrackEmpoweredAbility removes it however
    // often it was tracked.
    _empoweredAbilities[actorUID].AddUnique(abilityID);
}

void BattleManager::UntrackEmpoweredAbility(int actorUID, const std::string& abilityID)
{
    if (List<std::string>* abilities = _empoweredAbilities.Find(actorUID))
        abilities->Remove(abilityID);
}
