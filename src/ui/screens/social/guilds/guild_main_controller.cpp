/*
 * Decides which guild screen the player sees and handles the ways out of guild mode. Refresh is
 * the centre: it reads the guild id from the player's stats, fetches the guild if there is one,
 * and opens the feed or the recommended guilds. Other screens come back here after joining or
 * leaving. The static methods need no instance: they end a membership with a notice and the hub,
 * or turn a friendly match into a battle.
 */
#include "ui/screens/social/guilds/guild_main_controller.h"

#include "app/modes/battle_mode.h"
#include "app/modes/game_mode_manager.h"
#include "app/modes/guild_mode_config.h"
#include "app/modes/main_mode_config.h"
#include "app/modes/pvp_mode.h"
#include "base/keep.h"
#include "base/log.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/heroes/character.h"
#include "client/services/chat/chat_manager.h"
#include "client/services/guild_service.h"
#include "platform/storage/preferences.h"
#include "progression/character_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/guilds/guild_feed_controller.h"
#include "ui/screens/social/guilds/guild_recommend_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

void GoToHub()
{
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainModeConfig>());
}

/// Without a close control, so that the player cannot stay on a screen that no longer fits.
void TellOnce(std::string_view title, std::string_view message, std::function<void()> onContinue)
{
    Alert::Show({
        .Title = Localize(title),
        .Message = Localize(message),
        .WindowActions = {std::move(onContinue)},
        .ButtonInfo = {Localize("ID_BUTTON_CONTINUE")},
        .ShowClose = false,
        .UILayer = UILayer::POPUP,
    });
}

}  // namespace

REGISTER_TYPE(GuildMainController);

void GuildMainController::Describe(base::Type<GuildMainController>&) {}

void GuildMainController::OnCreated()
{
    Component::OnCreated();
    // The chat manager may be missing, and then this controller gets no word of a removal.
    if (const auto chat = ChatManager::Instance())
        chat->UserKicked.Add(this, [] { UserKicked(); });
}

void GuildMainController::Init(Action onComplete)
{
    Refresh(std::move(onComplete));
}

// Loads the likeliest screen right away and the other two in the background. A member gets the
// feed first, then the recommended guilds and the create form; a player without a guild gets
// recommended, create, feed.
void GuildMainController::PreloadGuildsPrefabs()
{
    const bool member = !ClientManager::Instance()->UserStat()->GuildId.empty();
    const std::string first = member ? CM::GUILDS_FEED_TEMPLATE : CM::GUILDS_RECOMMENDED_TEMPLATE;
    const std::string second = member ? CM::GUILDS_RECOMMENDED_TEMPLATE : CM::GUILDS_CREATE_TEMPLATE;
    const std::string third = member ? CM::GUILDS_CREATE_TEMPLATE : CM::GUILDS_FEED_TEMPLATE;
    UIManager::LoadPrefab(first, false);
    for (const std::string& later : {second, third})
        UIManager::LoadPrefabAsync(later, [](Ref<SceneObject>) {}, false);
}

void GuildMainController::Refresh(Action onComplete)
{
    // Cleared first, so that a failed request ends at the recommended guilds and not at the former
    // guild.
    _guild = nullptr;
    // Shared by the direct path and the server's answer. `onComplete` runs even if this controller
    // is gone, so a caller can rely on it to end its busy state.
    const auto finish = [this, onComplete] {
        if (IsAlive())
            ShowGuildScreen();
        if (onComplete)
            onComplete();
    };
    const std::string guildId = ClientManager::Instance()->UserStat()->GuildId;
    // No guild means no request: the screen opens and `onComplete` runs before Refresh returns.
    if (guildId.empty())
        return finish();

    ClientManager::Instance()->GuildService()->GetGuildInfo(
        guildId, Keep(this, [this, finish](Ptr<ResponseError> error, Ptr<GuildInfoResponse> info) {
            if (!error && info)
                _guild = info->Guild;
            finish();
        }));
}

void GuildMainController::ShowGuildScreen()
{
    if (_guild) {
        WindowsManager::Open<GuildFeedController>(CM::GUILDS_FEED_TEMPLATE, UILayer::SCREEN)->Init(this, _guild);
        return;
    }
    OpenRecommendedGuilds();
}

void GuildMainController::OpenRecommendedGuilds()
{
    WindowsManager::Open<GuildRecommendController>(CM::GUILDS_RECOMMENDED_TEMPLATE, UILayer::SCREEN)->Init(this);
}

void GuildMainController::UpdateUserGuild(const Ptr<Guild>& guild)
{
    // A null guild leaves both the stored guild and the current screen alone.
    if (!guild)
        return;
    _guild = guild;
    ShowGuildScreen();
}

void GuildMainController::QuitGuilds()
{
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    // Null when the current mode carries some other kind of config; the hub is then the way out,
    // as it is when no previous mode was stored.
    const auto config = modes->CurrentModeData.As<GuildModeConfig>();
    if (config && config->PrevModeData)
        return modes->SetMode(config->PrevModeType, config->PrevModeData);
    GoToHub();
}

void GuildMainController::UserKicked()
{
    TellOnce("ID_20_GUILDS_GUILD_KICKED_HEADER", "ID_20_GUILDS_GUILD_KICKED", [] {
        // Cleared before the hub opens, so that a later Refresh no longer asks for the guild the
        // player was removed from. This happens when the player continues, not when the notice
        // appears.
        ClientManager::Instance()->UserStat()->GuildId.clear();
        GoToHub();
    });
}

void GuildMainController::UserAlreadyInGuild()
{
    TellOnce("ID_20_GUILDS_ALREADY_IN_GUILD_HEADER", "ID_20_GUILDS_ALREADY_IN_GUILD", GoToHub);
}

Ptr<BattleModeData> GuildMainController::FriendlyModeData(const Ptr<MatchFoundResponse>& res)
{
    // A match without an opponent cannot become a battle; the null result tells the caller so.
    if (!res || !res->opponent)
        return nullptr;
    // It takes the companions that the answer has, even fewer than two.
    const auto data = BattleMode::CreateModeDataFromMatch(res, false);
    data->IsFriendlyPVP = true;
    // Names guild mode as the one before the battle, whichever mode is current now.
    data->PrevModeType = GameModeType::GuildMode;
    return data;
}

void GuildMainController::OnFriendlyMatchResponse(const Ptr<MatchFoundResponse>& res)
{
    if (const auto data = FriendlyModeData(res))
        GameModeManager::Instance()->SetMode(GameModeType::BattleMode, data);
    else
        base::LogError("A friendly match came without an opponent");
}

void GuildMainController::StartFriendlyBattle(const std::string& heroId, const Ptr<MatchFoundResponse>& match)
{
    // Selected first, because the next step reads the id back from the manager's selection.
    CharacterManager::Instance()->SelectCharacterById(heroId);
    platform::Preferences::SetString(
        PVPMode::KEY_PLAYER_PREFS_PVP_SELECTED_CHARACTER, CharacterManager::Instance()->SelectedCharacter()->ID);
    // The choice is written out before the mode changes to the battle.
    platform::Preferences::Save();
    OnFriendlyMatchResponse(match);
}

}  // namespace UI
