/*
 * Carries the state of one request from the lookup of the caller to the finished envelope. ActAs
 * copies the user and stat records, handlers then attach members and queue pushes, and
 * TakeEnvelope compares the records with the copies to decide whether they go along. The envelope
 * and the pushes are moved out, so each is to be taken once, after the handler is done.
 */
#include "sandbox/call.h"

#include "platform/guid.h"
#include "sandbox/refusal.h"

namespace sandbox {

Call::Call(const Request& request, Store& store, const GameData& data, double now)
    : _request(request)
    , _store(store)
    , _data(data)
    , _now(now)
{
}

Player& Call::Me()
{
    if (!_me)
        throw Refusal("ID_ERROR_INVALID_SESSION", Status::TokenExpired);
    return *_me;
}

bool Call::ActAs(std::string_view accountId)
{
    // When the account is missing, a player set by an earlier call stays in place.
    const std::optional<Player> player = FindPlayer(accountId);
    if (!player)
        return false;
    _me.emplace(*player);
    // AttachUser and AttachStat replace these copies with null, so that the comparison in
    // TakeEnvelope finds a difference.
    _userBefore = _me->User();
    _statBefore = _me->Stat();
    return true;
}

std::optional<Player> Call::FindPlayer(std::string_view accountId) const
{
    Json* document = _store.Find("account", accountId);
    return document ? std::optional(Player(*document, _data)) : std::nullopt;
}

std::optional<Player> Call::FindPlayerByNickname(std::string_view nickname) const
{
    // Goes through every account and compares exactly, so upper and lower case differ.
    for (const Player& player : AllPlayers()) {
        if (player.Nickname() == nickname)
            return player;
    }
    return std::nullopt;
}

std::vector<Player> Call::AllPlayers() const
{
    std::vector<Player> players;
    for (const std::string& id : _store.Ids("account"))
        players.emplace_back(_store.Edit("account", id), _data);
    return players;
}

void Call::Attach(std::string_view member, Json value)
{
    _envelope.Set(member, std::move(value));
}

void Call::AttachInventory()
{
    Attach("inventory", Me().Inventory());
}

void Call::Send(const std::string& accountId, const std::string& event, Json payload)
{
    Json envelope = Json::Object({{"_msg_id_", platform::Guid::New().ToText()}, {"_must_ack_", false}});
    envelope.Set("payload", std::move(payload));
    // Only queued here; the back end hands the pushes on after the handler has returned.
    _pushes.push_back({accountId, event, std::move(envelope)});
}

void Call::SendUntilAcknowledged(const std::string& accountId, const std::string& event, Json payload)
{
    Send(accountId, event, std::move(payload));
    Json& envelope = _pushes.back().Envelope;
    // Set before the envelope is copied into the store, so that the stored copy also asks for an
    // acknowledgement. The message id is its key, by which Acknowledge removes it.
    envelope.Set("_must_ack_", true);
    _store.Edit("unacknowledged", accountId)
        .Set(envelope["_msg_id_"].AsString(), Json::Object({{"event", event}, {"envelope", envelope}}));
}

void Call::Acknowledge(std::string_view messageId)
{
    if (Json* waiting = _store.Find("unacknowledged", Me().Id()))
        waiting->Remove(messageId);
}

Json Call::TakeEnvelope()
{
    if (_me && _me->User() != _userBefore)
        Attach("user", _me->User());
    if (_me && _me->Stat() != _statBefore)
        Attach("stat", _me->Stat());
    return std::move(_envelope);
}

}  // namespace sandbox
