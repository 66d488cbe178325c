#pragma once

#include "client/data/model/progress/guild.h"
#include "client/services/pvp_records.h"
#include "engine/scene/component.h"

class BattleModeData;

namespace UI {

/// Picks the guild's screen: the feed for a member, the recommended guilds for anyone else. It also tells the player
/// of a removal, and starts a friendly battle from its match.
class GuildMainController : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(base::Type<GuildMainController>& type);

    /// Once the mode has loaded and the player's statistics are fresh.
    void Init(Action onComplete);
    /// Loads the likely screen first and the others behind it, so that switching between them does not wait.
    void PreloadGuildsPrefabs();
    /// Reads the player's guild again, and opens the screen that fits it.
    void Refresh(Action onComplete);
    /// The player has joined or founded `guild`.
    void UpdateUserGuild(const Ptr<Guild>& guild);
    /// Goes back to where the guild area was entered from.
    void QuitGuilds();

    static void UserKicked();
    static void UserAlreadyInGuild();
    static void OnFriendlyMatchResponse(const Ptr<MatchFoundResponse>& res);
    /// The battle of a friendly match. Null when the match names no opponent.
    static Ptr<BattleModeData> FriendlyModeData(const Ptr<MatchFoundResponse>& res);
    /// Fights the friendly battle with `heroId`, who also becomes the hero of the player's live matches.
    static void StartFriendlyBattle(const std::string& heroId, const Ptr<MatchFoundResponse>& match);

private:
    void OnCreated() override;
    void ShowGuildScreen();
    void OpenRecommendedGuilds();

    Ptr<Guild> _guild;
};

}  // namespace UI

using UI::GuildMainController;
