/*
 * Runs a guild's chat on its document: Post trims and extends "messages", then Announce sends the
 * new entry through Tell to everyone in "listeners" but the caller. Tell strips the "private"
 * part, which AuthorOf reads from the stored message.
 */
#include "sandbox/guild_chat.h"

#include "sandbox/json_tools.h"
#include "sandbox/refusal.h"

namespace sandbox {
namespace {

constexpr size_t MessagesKept = 100;

}  // namespace

GuildChat::GuildChat(const Guild& guild)
    : _call(*guild._call)
    , _document(*guild._document)
{
}

void GuildChat::SetListening(bool listening)
{
    if (listening)
        _document.Edit("listeners").Set(_call.Me().Id(), true);
    else
        _document.Edit("listeners").Remove(_call.Me().Id());
}

void GuildChat::MarkAway()
{
    // Changes an entry only if there is one, so a caller who does not listen is not added.
    if (Json* isOnline = _document.Edit("listeners").Find(_call.Me().Id()))
        *isOnline = false;
}

Json& GuildChat::Post(const Player& author, Kind kind, const Json& details, const std::string& text)
{
    const Json& stat = author.Stat();
    Json payload = Json::Object({{"u_don", stat["donations"]}, {"u_lvl", author.Level()}, {"u_tro", stat["trophies"]}});
    // Set last, so that a detail replaces an author's member of the same name.
    for (const auto& [key, value] : details.Members())
        payload.Set(key, value);

    // The time is the message's id, so no two may share one.
    Json::ItemList& messages = Messages();
    // Milliseconds, pushed past the last message where needed: two posts at second 5 get 5000 and
    // 5001.
    const int64_t time = std::max(_call.Now() * 1000, messages.empty() ? 0 : messages.back()["_t"].AsInt64() + 1);
    if (messages.size() >= MessagesKept)
        messages.erase(messages.begin());
    messages.push_back(Json::Object({{"from", author.Nickname()}, {"msg", text}, {"_t", time},
        {"room", _document["name"]}, {"type", static_cast<int>(kind)}, {"status", stat["guild_status"].IntOr(0)},
        {"_c", 0}, {"payload", std::move(payload)}, {"private", Json::Object({{"author", author.Id()}})}}));
    Announce(messages.back());
    return messages.back();
}

Json& GuildChat::Named(Kind kind) const
{
    // A message that has been trimmed from the list is refused like one of another kind.
    Json* message = FindBy(_document.Edit("messages"), "_t", _call["messageId"].AsInt64());
    Require(message && Is(*message, kind), {"ID_ERROR_REQUEST_CLOSED", Status::NotFound});
    return *message;
}

void GuildChat::Announce(const Json& message) const
{
    // The keys alone decide, so a listener who is marked away is still sent the message.
    for (const std::string& listener : _document["listeners"].Members().Keys()) {
        if (listener != _call.Me().Id())
            Tell(listener, message);
    }
}

void GuildChat::Tell(const std::string& accountId, const Json& message) const
{
    _call.Send(accountId, "/chat/message-received", Public(message));
}

Player GuildChat::AuthorOf(const Json& message) const
{
    return _call.FindPlayer(message["private"]["author"].AsString()).value();
}

Json GuildChat::Public(Json message)
{
    // The parameter is taken by value, so the stored message keeps its private part.
    message.Remove("private");
    return message;
}

}  // namespace sandbox
