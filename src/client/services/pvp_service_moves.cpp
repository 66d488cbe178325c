/*
 * Exchanges moves with the opponent's device and keeps the two battles in step by turn count. A
 * match begins in ReadyWaitRoutine, which posts this battle's state until OnStartGame sets
 * _isReady; moves that arrive before then wait in _queuedActions. OnAction plays a move that fits
 * the current turn and actor, and parks one of a later turn in _heldActions for PlayHeldActions.
 * Moves sent and accepted are noted in _leadMoves, by which OnMisfit tells a late repeat from a
 * real difference. Such a difference ends in FlagDesync, after which the AI plays the opponent and
 * the peer's moves are ignored.
 */
#include "client/services/pvp_service.h"

#include "base/log.h"
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/outputs/output_data.h"
#include "battle/rules/outputs/output_manager.h"
#include "battle/rules/utility/delays.h"
#include "client/data/tables/social/pvp_emotes_data.h"
#include "client/services/active_property_data.h"
#include "client/services/service.h"
#include "core/random_utility.h"
#include "engine/scene/time.h"
#include "ui/framework/windows/windows_manager.h"

#include <fmt/format.h>

namespace QEL::Client::Service {

namespace {

constexpr float ReadyInterval = 2;
// At one post every 2 seconds, a silent server holds the player up for about 40 seconds.
constexpr int MaxReadyAttempts = 20;
// Two sides, each a lead with its companions. ActorTurnCounts uses UniqueGameID as an index below
// this number; with 2 companions a side it would be 6.
constexpr int ActorsInMatch = 2 * (1 + BattleManager::MAX_COMPANIONS);

Ref<BattleManager> Battle()
{
    return BattleManager::Instance();
}

// Does nothing without a battle, since the wait for the start can outlast it.
void BlockAbilityInput(bool block)
{
    if (Battle())
        Battle()->ToggleAbilityInputBlocker(block);
}

int UniqueIdOf(const Ref<ActorController>& actor)
{
    return actor ? actor->UniqueGameID.GetValue() : 0;
}

// The hand of the side's lead, who stands at position 0, followed by the card that comes next.
// Without a lead the record is empty, not null. Needs a running battle.
Ptr<EquippedAbilityData> HandOf(std::string_view owner)
{
    const auto hand = New<EquippedAbilityData>();
    const Ref<ActorController> lead = Battle()->Factory()->GetActorByOwnerAndPosition(owner, 0);
    if (!lead)
        return hand;

    for (const Ref<AbilityController>& card : lead->EquippedAbilities()) {
        // Empty slots are skipped, so later cards move up and an index in the list need not be the
        // slot.
        if (card && hand->AbilityIDs.Count() < ActorController::HAND_SIZE)
            hand->AbilityIDs.Add(IdOf(card));
    }
    // Added beyond the cap: were HAND_SIZE 4, a full hand would make 5 ids with the next card
    // last.
    if (lead->NextAbilityToEquip())
        hand->AbilityIDs.Add(IdOf(lead->NextAbilityToEquip()));
    return hand;
}

List<Ptr<EmpoweredAbilityData>> EmpoweredAbilities()
{
    List<Ptr<EmpoweredAbilityData>> empowered;
    for (const auto& [uid, ids] : Battle()->EmpoweredAbilities()) {
        const Ref<ActorController> actor = Battle()->Factory()->GetActorByUniqueID(uid);
        for (const std::string& id : ids) {
            // The battle's table may name an actor or ability that can't be found; such an entry
            // is left out.
            if (const Ref<AbilityController> ability = actor ? actor->GetAbility(id) : nullptr)
                empowered.Add(New<EmpoweredAbilityData>(EmpoweredAbilityData{uid, id, ability->EmpowermentCount}));
        }
    }
    return empowered;
}

List<Ptr<ActivePropertyData>> ActiveProperties()
{
    List<Ptr<ActivePropertyData>> effects;
    for (const Ref<ActorController>& actor : Battle()->Factory()->ActorPool()) {
        for (const auto& [effect, expiry] : actor->PropertiesControl()->GetActive()) {
            // The record is identified by the property's id, so an effect without a property can't
            // be sent.
            if (!effect->Property)
                continue;
            effects.Add(New<ActivePropertyData>(ActivePropertyData{
                .SourceUID = UniqueIdOf(effect->Source),
                .TargetUID = UniqueIdOf(effect->Target),
                .PropertyID = effect->Property->ID,
                .TotalApplied = effect->TotalApplied,
                .GameTurnAdded = effect->GameTurnAdded,
                .Expiry = expiry,
                .AffinityIconActiveProperty = effect->AffinityIconActiveProperty,
                .AffinityIconID = effect->AffinityIconID,
            }));
        }
    }
    return effects;
}

List<int> ActorTurnCounts()
{
    List<int> counts;
    counts.resize(ActorsInMatch);
    for (const Ref<ActorController>& actor : Battle()->Factory()->ActorPool()) {
        // An id outside the list is passed over instead of written past its end.
        if (counts.HasIndex(actor->UniqueGameID))
            counts[actor->UniqueGameID] = actor->TurnCount();
    }
    return counts;
}

}  // namespace

// Orders the hands by match slot and not by who is local: with PVPSlot 1, the opponent's hand
// comes first and the player's second.
List<Ptr<EquippedAbilityData>> PVPService::GetEquippedAbilitySet()
{
    const auto ownerOf = [](int entry) { return entry == Battle()->PVPSlot() ? Owners::Player : Owners::Opponent; };
    return {HandOf(ownerOf(0)), HandOf(ownerOf(1))};
}

// Moves the mark _lastTurn, which SendMatchReady and SendAction share, so a call is not a mere
// read. The range starts one turn before the mark: with the mark at 5 and the battle in turn 7 it
// asks for 4 to 7, and a second call in turn 7 asks for 6 to 7.
List<Ptr<OutputData>> PVPService::TakeNewOutputs()
{
    const int turn = Battle()->TurnCount;
    return OutputManager::GetAllOutputData(std::exchange(_lastTurn, turn) - 1, turn);
}

void PVPService::SendMatchReady()
{
    if (!Battle())
        return;

    // The server spells the hands differently here than in a move.
    At("/match/ready")
        ->Body({
            {"match_id", _matchID},
            {"equipped_abilities", base::ToJson(GetEquippedAbilitySet())},
            {"output", base::ToJson(TakeNewOutputs())},
            {"turn_count", Battle()->TurnCount},
            {"turn_index", Battle()->TurnManagerInstance()->TurnIndex()},
            {"empowered", base::ToJson(EmpoweredAbilities())},
            {"active_properties", base::ToJson(ActiveProperties())},
            {"actor_turn_counts", base::ToJson(ActorTurnCounts())},
        })
        ->Post();
}

RoutineHandle PVPService::WaitingForReady(Callback callback)
{
    return GameplayUtility::GameplayUtilProxyHost->StartRoutine(ReadyWaitRoutine(std::move(callback)));
}

// Holds the battle until the match may start, both at its beginning and after the opponent has
// rejoined. In an async or trainer match the loop is not entered, but the steps after it still
// run, so the turn starts and the callback is called there too.
Routine PVPService::ReadyWaitRoutine(Callback callback)
{
    // One wait at a time: a second call ends here, and its callback is never called.
    if (std::exchange(_waitingOnReady, true))
        co_return;
    WindowsManager::ShowThrobber(ThrobberConstants::PVP_WAITING_THROBBER_KEY, false);
    BlockAbilityInput(true);

    int attempts = 0;
    while (!_isReady && _waitingOnReady && attempts < MaxReadyAttempts && !_async && !_isTrainerMatch) {
        // The wait ends when "startGame" comes, so that both peers begin the first turn together.
        const float due = engine::Time::Now() + ReadyInterval;
        // Wakes as soon as the start is announced, or after 2 seconds. The first post therefore
        // goes out 2 seconds into the wait, and not at all if the start comes earlier.
        co_await Until([this, due] { return _isReady || engine::Time::Now() >= due; });
        // Both flags may have changed during the await, so they are read again before posting.
        if (_waitingOnReady && !_isReady) {
            SendMatchReady();
            ++attempts;
        }
    }
    // The server never announced the start, so the match goes on without it. Setting _isReady lets
    // OnAction take moves instead of queuing them.
    if (attempts == MaxReadyAttempts) {
        _isReady = true;
        if (!_timerActive)
            StartTurnTimer();
    }

    BlockAbilityInput(false);
    WindowsManager::HideThrobber(ThrobberConstants::PVP_WAITING_THROBBER_KEY, false);
    _waitingOnReady = false;
    // After a rejoin somebody may still have the turn, and starting another would skip theirs.
    if (Battle() && !ActorController::CurrentTurn())
        Battle()->StartTurn();
    if (callback)
        callback();
}

// Starts the match with the seed that the message brings, from which RandomUtility draws from now
// on. Setting _isReady also ends the loop in ReadyWaitRoutine.
void PVPService::OnStartGame(const Ptr<StartGameMessage>& message)
{
    if (!Battle())
        return;

    BlockAbilityInput(false);
    RandomUtility::SetSeed(message->seed);
    _isReady = true;
    // A timer that already runs is left alone, so the current actor gets no extra time.
    if (!_timerActive)
        StartTurnTimer();
    // Must come after _isReady is set, or OnAction would put the move back in the queue.
    if (!_queuedActions.IsEmpty())
        OnAction(_queuedActions.TakeAt(0));
}

// Adds a snapshot of hands, empowered abilities and active properties as they are at the call; the
// other overload stamps match and turn.
void PVPService::SendAction(const std::string& actionID, int sourcePos, int targetPos)
{
    const auto action = New<PVPAction>();
    action->action_id = actionID;
    action->pos_index = sourcePos;
    action->target = targetPos;
    action->EquippedAbilities = GetEquippedAbilitySet();
    action->EmpoweredAbilities = EmpoweredAbilities();
    action->ActiveProperties = ActiveProperties();
    SendAction(action);
}

void PVPService::SendAction(const Ptr<PVPAction>& action)
{
    StopTurnTimer();
    if (!ClientManager::Instance())
        return;

    action->match_id = _matchID;
    action->TurnCount = Battle()->TurnCount;
    action->TurnIndex = Battle()->TurnManagerInstance()->TurnIndex();
    action->Output = TakeNewOutputs();
    // Needs TurnCount filled in above, as the note is filed under it.
    NoteLeadMove(*action);
    _currentWaitTime = LONG_TIMEOUT;
    // The match goes on without the server's word on a move; the result at its end is kept if need be.
    At("/match/act")->Body(action)->Unasked()->Post();
}

// Checks a move in a fixed order: match, readiness, turn, actor. A move is noted and played only
// when it passes them all; a wrong turn or actor goes to OnMisfit.
void PVPService::OnAction(const Ptr<PVPAction>& action)
{
    // Whatever the move says, it shows that the opponent is there.
    TogglePoorOpponentConnection(false);
    _opponentDisconnected = false;
    if (!IsOfThisMatch(action))
        return;
    if (!_isReady) {
        _queuedActions.Add(action);
        return;
    }

    // With this battle in turn 4, a move of turn 5 is held, while one of turn 3 goes on to
    // OnMisfit. After a desync nothing is held, since nothing would be played.
    if (!_desync && Battle() && action->TurnCount > Battle()->TurnCount && action->action_id != ACTION_STUNNED) {
        // The peer began this turn first. The move counts once this battle has begun it too.
        _heldActions.Add(action);
        return;
    }
    const Ref<ActorController> actor = ActorController::CurrentTurn();
    const bool isDue = Battle() && actor && action->TurnCount == Battle()->TurnCount;
    // Both battles work a stun out for themselves.
    if (_desync || !Battle() || action->action_id.empty() || action->action_id == ACTION_STUNNED)
        return;
    if (!isDue)
        return OnMisfit(*action, fmt::format("came in turn {}", Battle()->TurnCount));
    // Here pos_index carries the actor's UniqueGameID, as DoOpponentTimeout sends it.
    if (actor->UniqueGameID != action->pos_index)
        return OnMisfit(*action, fmt::format("came in the turn of {}", actor->UniqueGameID.GetValue()));
    NoteLeadMove(*action);
    // Passing the move along keeps DoOpponentTimeout from sending the timeout back to the peer.
    if (action->action_id == ACTION_TIMEDOUT)
        return DoOpponentTimeout(action);
    StopTurnTimer();
    Battle()->DoPVPAbility(action);
}

// Sorts the held moves against the turn that is now current. In turn 6, a held move of turn 6 is
// played and one of turn 7 is held again.
void PVPService::PlayHeldActions()
{
    if (_heldActions.IsEmpty() || !Battle())
        return;
    const int turn = Battle()->TurnCount;
    const Ref<ActorController> actor = ActorController::CurrentTurn();
    // The list is emptied first, so that putting a move back doesn't change the list being walked.
    for (const Ptr<PVPAction>& action : std::exchange(_heldActions, {})) {
        if (action->TurnCount > turn) {
            _heldActions.Add(action);
        } else if (action->TurnCount < turn || !actor || actor->UniqueGameID != action->pos_index) {
            // The peer's battle gave this turn to another actor, or this one skipped it.
            OnMisfit(*action, fmt::format("does not fit turn {}", turn));
        } else {
            // Not from inside the turn's announcement: a move that comes in time is carried out from a frame of its
            // own as well, after everyone has heard that the turn is ready.
            GameplayUtility::GameplayUtilProxyHost->StartRoutine(PlayHeldAction(action));
        }
    }
}

// Takes the pointer by value, which keeps the move alive across the await. OnAction repeats its
// checks, because the turn may have changed in that frame.
Routine PVPService::PlayHeldAction(Ptr<PVPAction> action)
{
    co_await NextFrame();
    OnAction(action);
}

void PVPService::SendEmote(const std::string& emoteId)
{
    if (!_async)
        At("/match/emote")->Body(PlayerEmoteMessage{{_matchID}, emoteId})->Unasked()->Post();
}

void PVPService::OnPlayerEmote(const Ptr<PlayerEmoteMessage>& message)
{
    // The peer may run another version of the game, whose tables have emotes that these lack.
    if (!Tables()->PvPEmotesData->FindByPK(message->id))
        return base::LogWarning("The opponent sent an unknown emote: {}", message->id);
    if (!_desync && Battle())
        Battle()->OnEmoteReceived(message->id);
}

void PVPService::SendTargetChange(int target)
{
    if (!_async)
        At("/match/target")->Body(TargetMessage{{_matchID}, target})->Unasked()->Post();
}

void PVPService::OnTarget(const Ptr<TargetMessage>& message)
{
    const Ref<ActorController> actor = ActorController::CurrentTurn();
    // Only while the enemy's lead has the turn; a late message must not move the target in the
    // player's own turn.
    if (Battle() && actor && actor->IsEnemyPC())
        Battle()->SelectNewTarget(message->target);
}

void PVPService::OnOppLeft(const Ptr<OppLeftMessage>& /*message*/)
{
    // The quit answers a connection check that may still be running.
    TogglePoorOpponentConnection(false);
    // After a desync the AI already plays the opponent, so the battle need not hear of the quit.
    if (!_desync && Battle())
        Battle()->PVPOpponentQuit();
}

// Gives the opponent's lead to the AI. Nothing here takes the flag back, and a second call does
// nothing.
void PVPService::FlagDesync()
{
    if (std::exchange(_desync, true))
        return;
    if (Battle())
        Battle()->SetAI(Owners::Opponent, 0, true);
    // Nobody is waited for any more.
    TogglePoorOpponentConnection(false);
    _opponentDisconnected = false;
    _heldActions.Clear();
}

// One note per turn: a later one for the same turn replaces the earlier.
void PVPService::NoteLeadMove(const PVPAction& move)
{
    _leadMoves.insert_or_assign(move.TurnCount, LeadMove{move.pos_index, move.action_id});
}

// Whether the move contradicts the notes. With notes for turns 3 and 4, a move of turn 2 is too
// old to judge and gives false, and so does an exact repeat of turn 4. A different actor or action
// in turn 4 gives true, as does turn 5, which has no note.
bool PVPService::HasParted(const PVPAction& move) const
{
    if (_leadMoves.empty() || move.TurnCount < _leadMoves.begin()->first)
        return false;
    const auto here = _leadMoves.find(move.TurnCount);
    return here == _leadMoves.end() || here->second.Actor != move.pos_index || here->second.Action != move.action_id;
}

void PVPService::OnMisfit(const PVPAction& move, std::string_view why)
{
    if (!HasParted(move))
        return base::LogInfo(
            "The opponent's move {} of turn {} {}, and is dropped", move.action_id, move.TurnCount, why);
    base::LogWarning("The opponent's move {} of turn {} {}: the battles have parted, and the AI plays the opponent",
        move.action_id, move.TurnCount, why);
    FlagDesync();
}

}  // namespace QEL::Client::Service
