/*
 * Fills one reusable list row from either a guild leaderboard entry or a player search result, and
 * opens the profile of whoever the row shows. Both Init overloads store the nickname in
 * _userNickname, which OnClickUser reads later, so an Init has to come before a tap. Widgets
 * registered as optional are checked before use, while MemberName is required and written
 * directly.
 */
#include "ui/screens/social/guilds/guild_member_cell_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/social/guild_player_info_widget.h"
#include "ui/screens/social/profile/user_profile_controller.h"

namespace UI {

namespace {

// The league number is appended, so league 3 gives "UI/CommonIcons/LeagueIcons/icon_league_3".
constexpr auto LeagueIcons = "UI/CommonIcons/LeagueIcons/icon_league_";

bool IsOwnNickname(const std::string& nickname)
{
    const auto user = ClientManager::Instance()->User();
    // With no user present, no row counts as the player's own.
    return user && nickname == user->Nickname;
}

void SetOptional(const Ref<engine::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

}  // namespace

void GuildMemberCellController::Describe(base::Type<GuildMemberCellController>& type)
{
    using Self = GuildMemberCellController;
    type.Base<ScrollViewCell>()
        .OptionalField("SelectedBg", &Self::SelectedBg)
        .OptionalField("GuildIcon", &Self::GuildIcon)
        .OptionalField("Rank", &Self::Rank)
        .OptionalField("MemberStatus", &Self::MemberStatus)
        .OptionalField("MemberLevel", &Self::MemberLevel)
        .OptionalField("DonationCount", &Self::DonationCount)
        .OptionalField("TrophyCount", &Self::TrophyCount)
        .Field("MemberName", &Self::MemberName)
        .OptionalField("GuildName", &Self::GuildName)
        .OptionalField("Might", &Self::Might)
        .OptionalField("LeagueIcon", &Self::LeagueIcon)
        .Method("OnClickUser", &Self::OnClickUser);
}

void GuildMemberCellController::Init(const Ptr<GuildLeaderboard>& member, const std::string& iconId)
{
    _userNickname = member->Id;
    SetOptional(Rank, std::to_string(member->Position));
    MemberName->SetLiteral(true);
    MemberName->SetText(member->Id);
    SetOptional(TrophyCount, std::to_string(member->Trophies));
    SetOptional(MemberLevel, std::to_string(member->Level));
    SetOptional(MemberStatus, GuildsHelper::GetLocalizedGuildUserStatus(member->GuildStatus()));
    SetOptional(DonationCount, base::Format(Localize("ID_20_GUILDS_DONATED"), member->Donations));
    SetIcon(iconId);
    // An entry with an empty id is never highlighted, even if the player's own nickname is empty
    // too.
    if (SelectedBg)
        SelectedBg->SetActive(!member->Id.empty() && IsOwnNickname(member->Id));
}

void GuildMemberCellController::Init(const Ptr<SearchedUser>& user)
{
    _userNickname = user->Nickname;
    MemberName->SetLiteral(true);
    MemberName->SetText(user->Nickname);
    // Trophies is passed on as it is here, whereas the leaderboard entry's number has to be
    // converted.
    SetOptional(TrophyCount, user->Trophies);
    SetOptional(MemberLevel, std::to_string(user->Level));
    const bool inGuild = !user->Guild.empty();
    // A row that showed a player without a guild is reused for one with a guild, so the badge comes back.
    if (GuildIcon)
        GuildIcon->Object()->SetActive(inGuild);
    if (GuildName) {
        // Literal is on for a guild's own name and off for the localized "no guild" text; it is
        // set each time because a reused row may hold the other kind.
        GuildName->SetLiteral(inGuild);
        GuildName->SetText(inGuild ? user->Guild : Localize("ID_17_NO_GUILD"));
    }
    // SetIcon switches the badge on again, so calling it for a player without a guild would undo
    // the hiding above.
    if (inGuild)
        SetIcon(user->Icon);
    if (LeagueIcon) {
        const auto league = UIManager::LoadSprite(LeagueIcons + std::to_string(user->League));
        // A league without a sprite of its own falls back to icon 0. The std::string is needed
        // because two character pointers cannot be added.
        LeagueIcon->SetSprite(league ? league : UIManager::LoadSprite(std::string(LeagueIcons) + "0"));
    }
    if (SelectedBg)
        SelectedBg->SetActive(IsOwnNickname(user->Nickname));
}

void GuildMemberCellController::SetIcon(const std::string& iconId)
{
    if (GuildIcon) {
        GuildIcon->Object()->SetActive(true);
        GuildIcon->SetSprite(GuildPlayerInfoWidget::Badge(iconId));
    }
}

void GuildMemberCellController::OnClickUser()
{
    UserProfileController::OpenFor(_userNickname, this);
}

}  // namespace UI
