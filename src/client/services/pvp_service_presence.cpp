/*
 * Watches over slow and absent players in a match. StartTurnTimer runs a silent delay for the
 * actor whose turn it is, then OnTimeoutDelayFinished shows a countdown, and OnCountdownFinished
 * ends the player's turn or looks into the opponent's silence. _timeoutFocus remembers whom the
 * timer was started for, so that a timer outlived by its turn does nothing. Minimizing stops the
 * delay and maximizing works out where it would be by now. Leaving and returning opponents are
 * handled here too, the latter through a new wait for readiness.
 */
#include "client/services/pvp_service.h"

#include "base/clock.h"
#include "base/keep.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/utility/delays.h"
#include "client/data/constants/template_paths.h"
#include "client/services/service.h"
#include "ui/battle/widgets/pvp_timeout_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace QEL::Client::Service {

using namespace ThrobberConstants;

namespace {

constexpr float ConnectionCheckTime = 15;
constexpr float NoticeTime = 2;

// The name is taken by value because the routine still needs it after the await.
Routine ShowNotice(std::string throbber)
{
    WindowsManager::ShowThrobber(throbber, false);
    co_await Seconds(NoticeTime);
    WindowsManager::HideThrobber(throbber, false);
}

/// Whether somebody has the turn who is not the player's lead.
bool IsAnothersTurn()
{
    return ActorController::CurrentTurn() && !ActorController::CurrentTurn()->IsPC();
}

}  // namespace

void PVPService::StartTurnTimer()
{
    if (!BattleManager::Instance())
        return;
    // Comes before the check for an actor, so an old delay ends even when nobody has the turn.
    StopTurnTimer();

    _timeoutFocus = ActorController::CurrentTurn();
    if (!_timeoutFocus)
        return;
    // An opponent known to be gone gets no silent delay; the countdown starts at once.
    if (_opponentDisconnected && _timeoutFocus->IsEnemyPC())
        return OnTimeoutDelayFinished(0);

    _timerActive = true;
    // OnMaximize computes the time left from this start and _currentWaitTime.
    _timerStartTime = base::Clock::Seconds();
    _currentWaitTime = _timeoutFocus->IsPC() ? LONG_TIMEOUT : OPP_LONG_TIMEOUT;
    RunTurnDelay(_currentWaitTime);
}

void PVPService::RunTurnDelay(float seconds)
{
    _turnTimerRoutine = GameplayUtility::Delay(
        BattleManager::Instance(), seconds, WhileAlive(this, [this] { OnTimeoutDelayFinished(0); }));
}

// Ends both stages, the delay and the countdown. The popup is only hidden while the battle lasts,
// because OnTimeoutDelayFinished uses it again, and is destroyed once the battle is gone.
void PVPService::StopTurnTimer()
{
    _timerActive = false;
    std::exchange(_turnTimerRoutine, {}).Stop();
    if (!_timeoutPopup)
        return;

    _timeoutPopup->StopTimer();
    if (BattleManager::Instance())
        _timeoutPopup->Object()->SetActive(false);
    else
        Destroy(_timeoutPopup->Object());
}

// Opens the countdown. The remainder is the part of it that passed while the game was minimized,
// or 0 after a normal delay. As StopTurnTimer clears _timerActive, minimizing during the countdown
// changes nothing.
void PVPService::OnTimeoutDelayFinished(float remainder)
{
    StopTurnTimer();
    if (!_timeoutFocus || _timeoutFocus != ActorController::CurrentTurn() || !BattleManager::Instance())
        return;

    if (!_timeoutPopup) {
        const Ref<SceneObject> callout = UIManager::LoadPrefab(ConstantsManager::CM::PVP_TURN_TIMEOUT_TEMPLATE);
        WindowsManager::Instance()->AddToCanvas(callout, UILayer::OVERLAY);
        _timeoutPopup = callout->GetComponent<PVPTimeoutController>();
    }
    _timeoutPopup->Object()->SetActive(true);
    _timeoutPopup->StartTimer(remainder, WhileAlive(this, [this] { OnCountdownFinished(); }));
}

// Gives the watched actor if it still has the turn and is idle, otherwise null. Taking it empties
// _timeoutFocus, so one stall is acted on once; an actor in the middle of an action keeps its
// turn.
Ref<ActorController> PVPService::TakeStalledActor()
{
    const bool hasTurn = _timeoutFocus && _timeoutFocus == ActorController::CurrentTurn();
    return hasTurn && _timeoutFocus->ActorState() == ActorStates::IDLE ? std::exchange(_timeoutFocus, {}) : nullptr;
}

void PVPService::OnCountdownFinished()
{
    const Ref<ActorController> actor = TakeStalledActor();
    if (!actor)
        return;

    if (actor->IsPC())
        actor->TurnTimedOut();
    else if (_opponentDisconnected || _desync)
        DoOpponentTimeout();
    else
        SendCheckConnection();
}

// Without a move, this side has decided on the timeout and tells the peer. With one, the peer
// decided it, and nothing is sent back.
void PVPService::DoOpponentTimeout(const Ptr<PVPAction>& action)
{
    const Ref<ActorController> actor = ActorController::CurrentTurn();
    if (!BattleManager::Instance() || !actor)
        return;

    if (!action)
        SendAction(ACTION_TIMEDOUT, actor->UniqueGameID, actor->UniqueGameID);
    StopTurnTimer();
    actor->TurnTimedOut();
}

void PVPService::OnMinimize()
{
    if (!_timerActive || _minimized)
        return;
    _minimized = true;
    // _timerActive and the start time stay as they are, so time spent away counts against the
    // turn.
    std::exchange(_turnTimerRoutine, {}).Stop();
}

void PVPService::OnMaximize()
{
    if (!std::exchange(_minimized, false) || !_timerActive)
        return;

    // Say the wait is 30 and TIMEOUT_THRESHOLD 10. Back after 20 seconds, 10 are left to run;
    // after 34, the countdown opens with 4 seconds gone; after 45, it would be over, and the
    // connection is checked.
    const float left = _currentWaitTime - static_cast<float>(base::Clock::Seconds() - _timerStartTime);
    if (left > 0)
        RunTurnDelay(left);
    else if (-left < PVPTimeoutController::TIMEOUT_THRESHOLD)
        OnTimeoutDelayFinished(-left);
    else if (TakeStalledActor())
        SendCheckConnection();
}

void PVPService::SendCheckConnection()
{
    TogglePoorOpponentConnection(true);
    const Ref<BattleManager> battle = BattleManager::Instance();
    // The turn is fixed now, so a check made in turn 8 that runs out in turn 9 only hides the sign
    // and times nobody out.
    const auto giveUp = [this, battle, turn = battle ? battle->TurnCount : 0] {
        TogglePoorOpponentConnection(false);
        if (battle && battle->TurnCount == turn && IsAnothersTurn())
            DoOpponentTimeout();
    };
    GameplayUtility::Delay({}, ConnectionCheckTime, WhileAlive(this, giveUp));
    At("/match/checkConnection")->Body(MatchMessage{_matchID})->Unasked()->Post();
}

void PVPService::SendConnectionVerified()
{
    At("/match/connectionVerified")->Body(MatchMessage{_matchID})->Unasked()->Post();
}

void PVPService::TogglePoorOpponentConnection(bool enabled)
{
    // A repeated call with the same value ends here, so callers may switch the sign off without
    // asking whether it is on. An async match keeps the flag but shows nothing.
    if (std::exchange(_waitingForConnection, enabled) == enabled || _async)
        return;
    // Not the sign of the connection: the game's own line is fine, or that sign comes up as well.
    if (enabled)
        WindowsManager::ShowThrobber(PVP_OPPONENT_SLOW_THROBBER_KEY, false);
    else
        WindowsManager::HideThrobber(PVP_OPPONENT_SLOW_THROBBER_KEY, false);
}

void PVPService::OnOppDisconnect(const Ptr<OppDisconnectMessage>& /*message*/)
{
    // The notice appears once per absence, even if the message comes again.
    if (!std::exchange(_opponentDisconnected, true))
        GameplayUtility::GameplayUtilProxyHost->StartRoutine(ShowNotice(PVP_OPP_LEFT_THROBBER_KEY));
    TogglePoorOpponentConnection(false);
    if (IsAnothersTurn())
        DoOpponentTimeout();
}

void PVPService::OnOppReconnect(const Ptr<OppReconnectMessage>& /*message*/)
{
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (!battle)
        return;

    // ReadyWaitRoutine blocks input too, but only after the notice of 2 seconds.
    battle->ToggleAbilityInputBlocker(true);
    _opponentDisconnected = false;
    StopTurnTimer();
    // Lets the new wait enter its loop, and has moves queued until the start is announced again.
    _isReady = false;
    GameplayUtility::GameplayUtilProxyHost->StartRoutine(RejoinWaitRoutine());
}

// The notice takes 2 seconds and the first interval another 2, so the first ready post leaves
// about 4 seconds after the return.
Routine PVPService::RejoinWaitRoutine()
{
    co_await ShowNotice(PVP_OPP_ENTERED_THROBBER_KEY);
    co_await ReadyWaitRoutine({});
}

}  // namespace QEL::Client::Service
