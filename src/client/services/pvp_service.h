#pragma once

#include <map>
#include <string>

#include "client/response_error.h"
#include "client/services/pvp_messages.h"
#include "engine/scene/routine.h"
#include "platform/timer.h"

class ActorController;
class PVPTimeoutController;

namespace QEL::Client::Service {

/// Finds opponents, and keeps a live match in step: both peers compute the whole battle from one seed, and tell each
/// other only what their own lead does. Each group of members below has a source file of its own.
class PVPService : public base::Object {
public:
    using Callback = std::function<void()>;
    /// Only hears of a match, never of an error.
    using MatchFoundCallback = std::function<void(Ptr<MatchFoundResponse> match, Ptr<ResponseError> error)>;
    using ResultCallback = Completion<Ptr<PVPMatchCompleteResponse>>;
    /// A hero's id, followed by those of its companions.
    using Team = List<std::string>;

    /// The seconds before the countdown starts, in a turn of the player's lead and in any other.
    static constexpr float LONG_TIMEOUT = 10;
    static constexpr float OPP_LONG_TIMEOUT = 11;

    static constexpr char MATCH_FOUND_MESSAGE[] = "matchFound";
    static constexpr char PVP_ACTION_MESSAGE[] = "pvpAction";
    static constexpr char START_GAME[] = "startGame";
    static constexpr char DESYNC_MESSAGE[] = "desync";
    static constexpr char RESYNC_MESSAGE[] = "resync";
    static constexpr char TARGET_CHANGED[] = "retarget";
    static constexpr char OPP_QUIT_MESSAGE[] = "oppQuit";
    static constexpr char OPP_DISCONNECTED_MESSAGE[] = "oppDisconnected";
    static constexpr char OPP_RECONNECTED_MESSAGE[] = "oppReconnected";
    static constexpr char EMOTE_MESSAGE[] = "emote";
    static constexpr char CHECK_CONNECTION_MESSAGE[] = "checkConnection";
    static constexpr char CONNECTION_VERIFIED_MESSAGE[] = "connectionVerified";

    static constexpr char ACTION_STUNNED[] = "stunned";
    static constexpr char ACTION_TIMEDOUT[] = "timedout";

    /// Tells the player of a kept match result that the server counted only after the results screen had gone.
    PVPService();

    // Finding a match, and ending it

    /// Looks for a live opponent, and settles for an asynchronous match when none turns up.
    void SendMatchRequest(MatchFoundCallback callback, const Team& team);
    void SendAsyncMatchRequest(const Team& team);
    void SendTrainingMatchRequest(MatchFoundCallback callback, const Team& team);
    /// Calls back whatever the server answers.
    void SendMatchRequestCancel(Callback callback);
    /// Without a `matchFoundCallback`, the one of the running search stays.
    void WaitForMatch(int timeoutSeconds, Callback timeoutCallback, MatchFoundCallback matchFoundCallback = {});
    void StopWaitingForMatch();
    /// The first match to arrive wins.
    void OnMatchFound(const Ptr<ResponseError>& error, const Ptr<MatchFoundResponse>& response);
    void InitMatch(std::string matchId, int seed, bool isAsync, bool isTrainer, const Ptr<PlayerInfo>& opponent);
    /// Gives the running match that this player can rejoin, if there is one.
    void SendMatchReconnect(std::function<void(Ptr<MatchReconnectMessage>)> callback);
    /// The result is 1 for a win and 0 for a loss. No push of the match is heard afterwards.
    void SendMatchComplete(int result, int stars, ResultCallback callback);
    void SendMatchForfeit(int stars, ResultCallback callback);

    /// These describe the latest match, also after its end.
    const std::string& MatchID() const { return _matchID; }
    /// Whether the AI plays the opponent's side.
    bool IsAsync() const { return _async; }
    bool IsTrainerMatch() const { return _isTrainerMatch; }

    Ptr<PlayerInfo> OpponentInfo;
    Ptr<PlayerInfo> PCInfo;

    // The handshake and the moves

    /// Whether turns may run.
    bool IsReady() const { return _isReady; }
    void SendMatchReady();
    /// Ends once the peer is ready too, or has been waited for long enough. While one wait runs, a second ends at once
    /// and never calls back.
    RoutineHandle WaitingForReady(Callback callback);
    /// The hands of the two leads; that of the one who moves first comes first.
    static List<Ptr<EquippedAbilityData>> GetEquippedAbilitySet();

    /// The two numbers are the actors' `UniqueGameID`s.
    void SendAction(const std::string& actionID, int sourcePos, int targetPos);
    void SendAction(const Ptr<PVPAction>& action);
    void SendEmote(const std::string& emoteId);
    void SendTargetChange(int target);
    /// Carries out the opponent's moves that came before this battle reached their turn, once it has; called as each
    /// turn becomes ready.
    void PlayHeldActions();

    // The turn timer, and the opponent's presence

    /// Times the turn that is running.
    void StartTurnTimer();
    void StopTurnTimer();
    void OnMinimize();
    void OnMaximize();
    /// Unless the battle moves on within 15 seconds, the opponent then loses the turn.
    void SendCheckConnection();
    void SendConnectionVerified();

private:
    /// Calls the handler for the pushes of that name which are about the current match.
    template<class Message>
    void Listen(std::string_view event, void (PVPService::*handler)(const Ptr<Message>&));
    bool IsOfThisMatch(const Ptr<MatchMessage>& message) const;
    void BeginSearch(MatchFoundCallback callback);
    /// The completion for a request whose answer is a match.
    Completion<Ptr<MatchFoundResponse>> TakeMatch();
    void OnReconnect(const Ptr<MatchReconnectMessage>& message);
    void Subscribe();
    void Unsubscribe();

    Routine ReadyWaitRoutine(Callback callback);
    /// The outputs from the turn of the last message on, so that consecutive messages overlap by a turn.
    List<Ptr<OutputData>> TakeNewOutputs();
    void OnStartGame(const Ptr<StartGameMessage>& message);
    void OnAction(const Ptr<PVPAction>& action);
    Routine PlayHeldAction(Ptr<PVPAction> action);
    void OnPlayerEmote(const Ptr<PlayerEmoteMessage>& message);
    void OnTarget(const Ptr<TargetMessage>& message);
    void OnOppLeft(const Ptr<OppLeftMessage>& message);
    void OnDesync(const Ptr<DesyncMessage>& /*message*/) { FlagDesync(); }
    void OnResync(const Ptr<ResyncMessage>& /*message*/) {}
    /// From now on the AI plays the opponent's lead here, and the peer's moves are no longer heard.
    void FlagDesync();
    /// Notes how a lead's turn went here, as told to the peer or heard from it.
    void NoteLeadMove(const PVPAction& move);
    /// Whether a move of the peer that does not fit the turn running here shows that the two battles have parted: it
    /// names a turn that went otherwise here. A late repeat of what happened here, or a move for a turn from before
    /// what this battle remembers, shows nothing.
    bool HasParted(const PVPAction& move) const;
    /// The peer's move does not fit this battle. When it shows that the battles have parted, this game does not wait
    /// for the server to say so: its "desync" may be lost while the connection comes back.
    void OnMisfit(const PVPAction& move, std::string_view why);

    void RunTurnDelay(float seconds);
    /// `remainder` is the seconds by which the delay is overdue.
    void OnTimeoutDelayFinished(float remainder);
    void OnCountdownFinished();
    /// Stops watching the actor, and gives it, if it still has the turn and is not in the middle of an ability.
    Ref<ActorController> TakeStalledActor();
    /// Without the peer's `action`, the time-out was noticed here and the peer is told.
    void DoOpponentTimeout(const Ptr<PVPAction>& action = {});
    void TogglePoorOpponentConnection(bool enabled);
    void OnCheckConnection(const Ptr<CheckConnectionMessage>& /*message*/) { SendConnectionVerified(); }
    void OnConnectionVerified(const Ptr<ConnectionVerifiedMessage>& /*message*/) {}
    void OnOppDisconnect(const Ptr<OppDisconnectMessage>& message);
    void OnOppReconnect(const Ptr<OppReconnectMessage>& message);
    Routine RejoinWaitRoutine();
    /// The asynchronous request of a live search that found no live opponent.
    void SendFallbackMatchRequest(const Team& team);
    void SendAsyncMatchRequest(const Team& team, double patienceSeconds);

    std::string _matchID;
    MatchFoundCallback _cb;
    platform::Timer _matchRequestTimer;
    /// Counts searches and cancels, so that what an abandoned search has set going can tell.
    int _search = 0;
    /// When the running live search set out: its fallback to a match against the AI gives up with the server away
    /// within what is left of the search's patience, so that the player waits no longer than for any other door.
    double _searchSetOut = 0;
    bool _async = false;
    bool _isTrainerMatch = false;

    bool _isReady = false;
    bool _waitingOnReady = false;
    bool _desync = false;
    int _lastTurn = -1;
    List<Ptr<PVPAction>> _queuedActions;  ///< Moves that came before the match was ready.
    /// Moves for a turn that this battle has not begun yet. The peers begin a turn at different moments.
    List<Ptr<PVPAction>> _heldActions;
    struct LeadMove {
        int Actor = 0;
        std::string Action;
    };
    /// By turn count, since the match was set up here.
    std::map<int, LeadMove> _leadMoves;

    RoutineHandle _turnTimerRoutine;
    Ref<PVPTimeoutController> _timeoutPopup;
    Ref<ActorController> _timeoutFocus;
    double _timerStartTime = 0;
    float _currentWaitTime = 0;
    bool _timerActive = false;
    bool _minimized = false;
    bool _waitingForConnection = false;
    bool _opponentDisconnected = false;
};

}  // namespace QEL::Client::Service
