#pragma once

#include "sandbox/call.h"

namespace sandbox {

/// One guild's document during a request. Its name is its id. The made-up guilds of the "guilds" table, whose members
/// are rivals, become documents when they are first looked at.
class Guild {
public:
    enum class Rank { None = 0, Leader = 1, Member = 4 };
    static constexpr int MostMembers = 50;

    /// Makes the caller its leader. `settings` is the client's record of a guild.
    static Guild Found(Call& call, const Json& settings);
    /// Refuses the request when there is none.
    static Guild Named(Call& call, const std::string& name);
    /// The caller's. Refuses a caller who is in none.
    static Guild Own(Call& call);
    /// The one with the most trophies first.
    static std::vector<Guild> All(Call& call);

    /// Where the "guilds" table places a rival, as a player's "stat" has it: "guild_id", "guild_icon" and
    /// "guild_status", with empty texts for none. A rival never leaves the guild that the table gives it.
    static Json MembershipOfRival(const GameData& data, const Json& rival);

    /// The name of a player's guild; empty for none.
    static std::string NameOf(const Player& player) { return player.Stat()["guild_id"].TextOr(""); }

    std::string Name() const { return (*_document)["name"].AsString(); }
    /// The members "g_type", "message", "icon", "region" and "min_points".
    const Json& Settings() const { return (*_document)["settings"]; }
    bool IsOpen() const { return Settings()["g_type"] == 0; }
    int Size() const { return static_cast<int>((*_document)["members"].Size()); }
    /// Whether it has room, and the player has the trophies that it asks for.
    bool WouldTake(const Player& player) const;

    /// Rows of {name, id, trophies, level, status, donations}, the most trophies first. "name" is the id of an account
    /// or of a rival, and "id" its nickname.
    Json Members() const;
    int Trophies() const;
    /// The client's record of it.
    Json Record() const;

    void Admit(const Player& player, Rank rank = Rank::Member);
    /// The longest-serving member succeeds a leader, and a guild without members is dissolved.
    void Dismiss(const Player& player);

private:
    friend class GuildChat;

    Guild(Call& call, Json& document);

    Json MemberRow(const std::string& id) const;

    Call* _call;
    Json* _document;
};

}  // namespace sandbox
