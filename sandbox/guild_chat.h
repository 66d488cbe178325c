#pragma once

#include "sandbox/guild.h"

namespace sandbox {

/// A guild's messages, and the members who hear of each new or changed one. A message's "_t" is its id.
class GuildChat {
public:
    enum class Kind { Text = 1, AskDonation, AskToJoin, Joined, Left, Kicked, FriendlyBattle };

    explicit GuildChat(const Guild& guild);

    /// Whether the caller gets the pushes.
    void SetListening(bool listening);
    /// The caller no longer counts as online, but stays a listener: a client expects its pushes on its next socket.
    void MarkAway();
    Json::ItemList& Messages() const { return _document.Edit("messages").EditItems(); }

    /// Adds a message of the author's, with these members in its payload, and announces it.
    Json& Post(const Player& author, Kind kind, const Json& details = {}, const std::string& text = {});
    /// The message of that kind which the request's "messageId" names. Refuses the request when there is none.
    Json& Named(Kind kind) const;
    /// Pushes the message to the listeners, except to the caller, who has it in the answer.
    void Announce(const Json& message) const;
    void Tell(const std::string& accountId, const Json& message) const;

    static bool Is(const Json& message, Kind kind) { return message["type"] == static_cast<int>(kind); }
    Player AuthorOf(const Json& message) const;
    /// The message as clients get it. What only the sandbox needs is kept under "private".
    static Json Public(Json message);

private:
    Call& _call;
    Json& _document;
};

}  // namespace sandbox
