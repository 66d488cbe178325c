#include "client/services/pvp_service.h"

#include "app/setup.h"
#include "base/clock.h"
#include "base/format.h"
#include "base/json_binding.h"
#include "base/keep.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/tables/constant_data.h"
#include "client/easy_timer.h"
#include "client/kept_results.h"
#include "client/services/service.h"
#include "core/main_thread_manager.h"
#include "core/random_utility.h"
#include "progression/character_manager.h"
#include "ui/framework/windows/alert.h"

namespace QEL::Client::Service {

namespace {

constexpr double MillisecondsInSecond = 1000;
/// What a live search's fallback is given at least, however long the search waited before it.
constexpr double MinimumFallbackPatienceSeconds = 10;
/// A player seated in a new match leaves the old one, which the server then counts as lost: a new match request waits
/// until the old match's result has been judged.
constexpr auto CompletePath = "/match/complete";

Ptr<Client> Connection()
{
    return ClientManager::Instance()->Client();
}

/// The player missed the post-battle screen of a result that the server has only now counted, and is told of it here,
/// as of a campaign battle's.
void TellCounted(const base::Json& answer)
{
    const auto result = base::FromJson<Ptr<PVPMatchCompleteResponse>>(answer);
    const int trophies = result ? result->TrophyDelta : 0;
    Alert::Show({
        .Title = Localize("ID_RESULT_COUNTED_TITLE"),
        .Message = Format(
            Localize("ID_RESULT_COUNTED_ARENA"), trophies > 0 ? Format("+{0}", trophies) : Format("{0}", trophies)),
        .MessageKey = "ID_RESULT_COUNTED_ARENA",
        .WindowActions = {[] {}},
        .ButtonInfo = {Localize("ID_BUTTON_CONTINUE")},
        .ShowClose = false,
    });
}

}  // namespace

PVPService::PVPService()
{
    ClientManager::Instance()->KeptResults()->OnLateAnswer(
        CompletePath, [](const base::Json&, const base::Json& answer) { TellCounted(answer); });
}

void PVPService::BeginSearch(MatchFoundCallback callback)
{
    ++_search;
    _matchID.clear();
    _cb = std::move(callback);
}

void PVPService::SendMatchRequest(MatchFoundCallback callback, const Team& team)
{
    BeginSearch(std::move(callback));
    _searchSetOut = base::Clock::Seconds();
    const Callback fallBack = WhileAlive(this, [this, team, search = _search] {
        if (search == _search && _matchID.empty())
            SendFallbackMatchRequest(team);
    });
    WaitForMatch(Tables()->Constants->GetPVPMatchSendAsyncTimeoutSeconds(), fallBack);

    // Any other answer means that the player is in the queue, and that a push will follow.
    const Completion<Ptr<MatchFoundResponse>> onAnswer
        = [fallBack, takeMatch = TakeMatch()](Ptr<ResponseError> error, Ptr<MatchFoundResponse> match) {
              if (error)
                  fallBack();
              else if (match && match->IsAsync)
                  takeMatch(error, match);
          };
    AtAfterKept("/match/request", CompletePath)->Body(team)->ForceSocket()->Background()->Post(onAnswer);
}

void PVPService::SendAsyncMatchRequest(const Team& team)
{
    SendAsyncMatchRequest(team, KeptResults::WaiterPatienceSeconds);
}

void PVPService::SendFallbackMatchRequest(const Team& team)
{
    const double waited = base::Clock::Seconds() - _searchSetOut;
    SendAsyncMatchRequest(team, std::max(KeptResults::WaiterPatienceSeconds - waited, MinimumFallbackPatienceSeconds));
}

void PVPService::SendAsyncMatchRequest(const Team& team, double patienceSeconds)
{
    _isReady = true;
    AtAfterKept("/match/request/async", CompletePath)
        ->Body(team)
        ->ForceHTTP()
        ->Patience(patienceSeconds)
        ->Post(TakeMatch());
}

void PVPService::SendTrainingMatchRequest(MatchFoundCallback callback, const Team& team)
{
    BeginSearch(std::move(callback));
    _isReady = true;
    AtAfterKept("/match/request/train", CompletePath)->Body(team)->Post(TakeMatch());
}

Completion<Ptr<MatchFoundResponse>> PVPService::TakeMatch()
{
    return WhileAlive(this, [this, search = _search](Ptr<ResponseError> error, Ptr<MatchFoundResponse> match) {
        if (!error && search == _search)
            OnMatchFound(error, match);
    });
}

void PVPService::SendMatchRequestCancel(Callback callback)
{
    ++_search;
    StopWaitingForMatch();
    At("/match/cancel")->Body({{"match_id", _matchID}})->Post([callback](Ptr<ResponseError> /*error*/) {
        if (callback)
            callback();
    });
}

void PVPService::WaitForMatch(int timeoutSeconds, Callback timeoutCallback, MatchFoundCallback matchFoundCallback)
{
    _isReady = false;
    _isTrainerMatch = false;
    if (matchFoundCallback)
        BeginSearch(std::move(matchFoundCallback));

    StopWaitingForMatch();
    Connection()->On<Ptr<MatchFoundResponse>>(MATCH_FOUND_MESSAGE,
        WhileAlive(
            this, [this](Ptr<ResponseError> error, Ptr<MatchFoundResponse> match) { OnMatchFound(error, match); }));

    const Callback onTimeout = WhileAlive(this, [this, timeoutCallback] {
        if (_matchID.empty() && timeoutCallback)
            timeoutCallback();
    });
    _matchRequestTimer = EasyTimer::SetTimeout(
        [onTimeout] { MainThreadManager::QueueEvent(onTimeout); }, timeoutSeconds * MillisecondsInSecond);
}

void PVPService::StopWaitingForMatch()
{
    std::exchange(_matchRequestTimer, {}).Cancel();
    Connection()->Off(MATCH_FOUND_MESSAGE);
}

void PVPService::OnMatchFound(const Ptr<ResponseError>& error, const Ptr<MatchFoundResponse>& response)
{
    StopWaitingForMatch();
    if (error || !response || !response->opponent || !response->pc || !_matchID.empty())
        return;

    // The fallback has set this already, but a live match can still overtake its answer.
    _isReady = response->IsAsync || response->isTrainer;
    OpponentInfo = response->opponent;
    PCInfo = response->pc;
    InitMatch(response->match_id, response->seed, response->IsAsync, response->isTrainer, OpponentInfo);
    if (const MatchFoundCallback callback = _cb)
        callback(response, nullptr);
}

void PVPService::InitMatch(std::string matchId, int seed, bool isAsync, bool isTrainer, const Ptr<PlayerInfo>& opponent)
{
    _matchID = std::move(matchId);
    RandomUtility::SetSeed(seed);
    _desync = false;
    // The sign of a check that the last match left running goes with it.
    TogglePoorOpponentConnection(false);
    _opponentDisconnected = false;
    _waitingOnReady = false;
    _async = isAsync;
    _isTrainerMatch = isTrainer;
    _lastTurn = -1;
    _heldActions.Clear();
    _leadMoves.clear();
    if (isTrainer && opponent)
        opponent->Nickname = Localize(opponent->Nickname);

    // A training match ends without a word, and leaves its subscriptions behind.
    Unsubscribe();
    Subscribe();
}

bool PVPService::IsOfThisMatch(const Ptr<MatchMessage>& message) const
{
    return message && !message->match_id.empty() && message->match_id == _matchID;
}

template<class Message>
void PVPService::Listen(std::string_view event, void (PVPService::*handler)(const Ptr<Message>&))
{
    Connection()->On<Ptr<Message>>(
        event, WhileAlive(this, [this, handler](Ptr<ResponseError> /*error*/, Ptr<Message> message) {
            if (IsOfThisMatch(message))
                (this->*handler)(message);
        }));
}

void PVPService::Subscribe()
{
    Connection()->On<Ptr<PVPAction>>(PVP_ACTION_MESSAGE,
        WhileAlive(this, [this](Ptr<ResponseError> /*error*/, Ptr<PVPAction> action) { OnAction(action); }));
    Listen(EMOTE_MESSAGE, &PVPService::OnPlayerEmote);
    Listen(OPP_QUIT_MESSAGE, &PVPService::OnOppLeft);
    Listen(RESYNC_MESSAGE, &PVPService::OnResync);
    Listen(START_GAME, &PVPService::OnStartGame);
    Listen(TARGET_CHANGED, &PVPService::OnTarget);
    Listen(OPP_RECONNECTED_MESSAGE, &PVPService::OnOppReconnect);
    Listen(OPP_DISCONNECTED_MESSAGE, &PVPService::OnOppDisconnect);
    Listen(CHECK_CONNECTION_MESSAGE, &PVPService::OnCheckConnection);
    Listen(CONNECTION_VERIFIED_MESSAGE, &PVPService::OnConnectionVerified);
    Listen(DESYNC_MESSAGE, &PVPService::OnDesync);
}

void PVPService::Unsubscribe()
{
    for (const char* event : {MATCH_FOUND_MESSAGE, PVP_ACTION_MESSAGE, EMOTE_MESSAGE, OPP_QUIT_MESSAGE, RESYNC_MESSAGE,
             START_GAME, TARGET_CHANGED, OPP_RECONNECTED_MESSAGE, OPP_DISCONNECTED_MESSAGE, CHECK_CONNECTION_MESSAGE,
             CONNECTION_VERIFIED_MESSAGE, DESYNC_MESSAGE})
        Connection()->Off(event);
}

void PVPService::SendMatchReconnect(std::function<void(Ptr<MatchReconnectMessage>)> callback)
{
    if (!Setup::ReconnectMatch)
        return callback(nullptr);

    const Completion<Ptr<MatchReconnectMessage>> onAnswer
        = Keep(this, [this, callback](Ptr<ResponseError> /*error*/, Ptr<MatchReconnectMessage> match) {
              if (match && !match->MatchId.empty())
                  OnReconnect(match);
              callback(match);
          });
    // A result kept on the device settles the match that it is of: were the rejoin to overtake it on a slower line,
    // the server would hand back a battle already won or lost here, and refuse the result once it came.
    AtAfterKept("/match/reconnect", CompletePath)->Body({{"match_id", ""}})->Get(onAnswer);
}

void PVPService::OnReconnect(const Ptr<MatchReconnectMessage>& message)
{
    for (const Ptr<PlayerInfo>& player : message->Players) {
        if (player)
            (player->Nickname == ClientManager::Instance()->User()->Nickname ? PCInfo : OpponentInfo) = player;
    }
    _isReady = message->AsyncMatch;
    InitMatch(message->MatchId, message->Seed, message->AsyncMatch, false, OpponentInfo);
}

void PVPService::SendMatchComplete(int result, int stars, ResultCallback callback)
{
    Unsubscribe();
    StopTurnTimer();
    // Nobody is waited for once the match is over, whichever way it ended.
    TogglePoorOpponentConnection(false);
    _heldActions.Clear();
    PostKept(At(CompletePath)
                 ->Body({{"match_id", _matchID}, {"result", result}, {"stars", stars}, {"opp_stars", 0},
                     {"char", base::ToJson(CharacterManager::Instance()->SelectedCharacter())}}),
        callback);
}

void PVPService::SendMatchForfeit(int stars, ResultCallback callback)
{
    At("/match/forfeit")
        ->Body({{"match_id", _matchID}})
        ->Post(Keep(
            this, [this, stars, callback](Ptr<ResponseError> /*error*/) { SendMatchComplete(0, stars, callback); }));
}

}  // namespace QEL::Client::Service
