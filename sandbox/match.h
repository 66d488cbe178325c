#pragma once

#include "sandbox/call.h"

namespace sandbox {

/// One match, as the caller takes part in it. The sandbox computes no battle: it relays moves, keeps what each peer
/// has reported for a rejoin, and tells both when their reports differ.
class Match {
public:
    enum class Kind { Live, Friendly, Async, Training };

    /// Pairs the caller with another player, and pushes "matchFound" to both. The two are `Arena::Contestant`s.
    static void StartLive(Call& call, Kind kind, Json caller, Json other);
    /// Gives the caller a made-up opponent.
    static Match StartSolo(Call& call, Kind kind, Json caller);
    /// The match that the caller has neither finished nor left.
    static std::optional<Match> Running(Call& call);
    /// The one that the request names. Silently refuses anybody who has no seat in it.
    static Match Named(Call& call);

    /// The "matchFound" record.
    Json Found() const { return FoundFor(_slot); }
    /// Whether another player was found for it so lately that the caller may not have heard.
    bool IsJustPaired() const;
    bool IsTraining() const { return Is(Kind::Training); }

    /// Notes the request's snapshot. Once nobody else is awaited, both peers get "startGame", and only once.
    /// A caller whose battle has parted from the peer's hears so again.
    void Ready();
    /// Notes the request's snapshot, and passes its move on.
    void Act();
    /// Sends the peer an event, with the match's id added. Nothing is sent unless both are still in one battle.
    void Relay(const std::string& event, Json payload = {}) const;
    /// Asks the peer whether it is still there. A caller whose battle has parted from the peer's hears so again.
    void CheckConnection() const;
    /// The record to restore the battle from, or null when the battle never began. The peer waits for the caller.
    Json Rejoin();
    /// The push that parted the caller's battle from the peer's may have been lost while the caller's connection
    /// came back: a caller who still plays as if the battles were one hears it again. Its moves, connection checks
    /// and handshakes do so, and so does a socket's first request.
    void RepeatParting() const;
    /// Gives the match up, and with it the win to a peer who is still there. A ranked match that the caller leaves
    /// so (a game killed and started again, a new search) counts as lost, as a forfeit does.
    void Leave();
    /// The same, but the caller's report follows with the stars of the battle, and counts it.
    void Forfeit();
    /// Ends it for the caller, and answers with what the result is worth and, as "result", the result that counts:
    /// a peer's report that came first holds for both, and the later one learns its stars as "opp_stars". A second
    /// report is refused.
    Json Complete(bool won, int stars);

private:
    Match(Call& call, Json& document, size_t slot);

    static std::optional<Match> Find(Call& call, const std::string& id, const std::string& account);
    static Json& Create(Call& call, Kind kind);
    static void Seat(Call& call, Json& document, size_t slot, Json contestant);

    bool Is(Kind kind) const { return _document["kind"] == static_cast<int>(kind); }
    /// Whether two players still fight the same battle.
    bool IsShared() const;
    Json& Mine() const { return _document.Edit("seats").EditItems()[_slot]; }
    Json& Theirs() const { return _document.Edit("seats").EditItems()[1 - _slot]; }
    Json FoundFor(size_t slot) const;

    void Record(const Json& hands);
    void StartWhenAllAreReady();
    bool ReportsDiffer() const;
    void PushToBoth(const std::string& event, Json payload) const;
    void DeclareDesync();

    Call& _call;
    Json& _document;
    size_t _slot;
};

}  // namespace sandbox
