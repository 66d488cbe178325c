#pragma once

#include "sandbox/game_data.h"
#include "sandbox/player.h"
#include "sandbox/request.h"
#include "sandbox/store.h"

#include <optional>
#include <vector>

namespace sandbox {

/// An event for a player's sockets.
struct Push {
    std::string Account;
    std::string Event;
    /// {payload, _msg_id_, _must_ack_}.
    Json Envelope;
};

/// All that a handler needs to serve one request. It lives inside the request's transaction.
class Call {
public:
    Call(const Request& request, Store& store, const GameData& data, double now);

    const Json& Body() const { return _request.Body; }
    /// A member of the body. Refuses the request when it is missing; so does a value that `AsInt` and the like reject.
    const Json& operator[](std::string_view key) const { return Body().At(key); }
    std::string Header(std::string_view name) const { return _request.Header(name); }

    /// Server time, in seconds since 1970.
    int64_t Now() const { return static_cast<int64_t>(_now); }
    const GameData& Data() const { return _data; }
    Store& Documents() const { return _store; }

    bool IsSignedIn() const { return _me.has_value(); }
    /// The player whose token the request carries. Refuses the request when there is none.
    Player& Me();
    /// Makes the request act for that account. False when there is none.
    bool ActAs(std::string_view accountId);

    std::optional<Player> FindPlayer(std::string_view accountId) const;
    std::optional<Player> FindPlayerByNickname(std::string_view nickname) const;
    std::vector<Player> AllPlayers() const;

    /// Adds a member to the envelope, beside the result.
    void Attach(std::string_view member, Json value);
    /// These two records are attached anyway when the request changes them.
    void AttachUser() { _userBefore = nullptr; }
    void AttachStat() { _statBefore = nullptr; }
    /// Attaches the inventory as it is now. Grant drops only afterwards, or the client counts them twice.
    void AttachInventory();

    /// Sends an event to a player once the request has succeeded. It is lost when the player has no socket open.
    void Send(const std::string& accountId, const std::string& event, Json payload);
    /// The same, but sent again to each new socket until the client has acknowledged it.
    void SendUntilAcknowledged(const std::string& accountId, const std::string& event, Json payload);
    void Acknowledge(std::string_view messageId);

    /// For an answer that holds a secret. It is not stored, so a repeat of the request is served anew.
    void MarkAnswerSecret() { _secretAnswer = true; }
    bool HasSecretAnswer() const { return _secretAnswer; }

    /// The members that the handler gave the envelope.
    Json TakeEnvelope();
    std::vector<Push> TakePushes() { return std::move(_pushes); }

private:
    const Request& _request;
    Store& _store;
    const GameData& _data;
    double _now;
    std::optional<Player> _me;
    Json _userBefore;
    Json _statBefore;
    Json _envelope = Json::Object();
    std::vector<Push> _pushes;
    bool _secretAnswer = false;
};

}  // namespace sandbox
