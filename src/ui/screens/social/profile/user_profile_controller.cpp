/*
 * Shows a player's profile and lets the leader of a guild remove a member. OpenFor requests the
 * profile and opens the popup, and Init stores the answer and fills the fields, then the cards and
 * the kick button from it. CanKick decides whether that button is shown and is asked again by
 * KickUser, which sends the request after the player has confirmed it in an alert. The stored
 * profile is what these later steps read, so Init has to come first.
 */
#include "ui/screens/social/profile/user_profile_controller.h"

#include "app/modes/game_mode_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/heroes/ability.h"
#include "client/data/model/heroes/character.h"
#include "client/data/model/heroes/companion.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/guild_service.h"
#include "client/services/user_service.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "ui/battle/rewards/card_cell_widget.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/found_popup.h"
#include "ui/screens/hub/heroes/character_display_info_controller.h"
#include "ui/screens/social/guild_player_info_widget.h"

using namespace ConstantsManager;

namespace UI {

namespace {

// The league's number is appended to this path, as in "icon_league_3".
constexpr auto LeagueIcons = "UI/CommonIcons/LeagueIcons/icon_league_";

}  // namespace

void UserProfileController::Describe(base::Type<UserProfileController>& type)
{
    using Self = UserProfileController;
    type.Base<WindowController>()
        .Field("KickButton", &Self::KickButton)
        .Field("LeagueIcon", &Self::LeagueIcon)
        .Field("NicknameFirst", &Self::NicknameFirst)
        .Field("NicknameLast", &Self::NicknameLast)
        .Field("UserLevel", &Self::UserLevel)
        .Field("GuildIcon", &Self::GuildIcon)
        .Field("GuildName", &Self::GuildName)
        .Field("GuildStatus", &Self::GuildStatus)
        .Field("TrophyCount", &Self::TrophyCount)
        .Field("WinCount", &Self::WinCount)
        .Field("HighestTrophyCount", &Self::HighestTrophyCount)
        .Field("RRWavesCompletedCount", &Self::RRWavesCompletedCount)
        .Field("CharDisplayController", &Self::CharDisplayController)
        .Field("InnateAbility", &Self::InnateAbility)
        .Field("EquippedAbilities", &Self::EquippedAbilities)
        .Field("EquippedCompanions", &Self::EquippedCompanions)
        .Method("OnClickKick", &Self::OnClickKick)
        .Method("KickUser", &Self::KickUser);
}

void UserProfileController::OpenFor(const std::string& nickname, engine::Component* asker)
{
    if (nickname.empty())
        return;
    // The asker, not a profile window, is tied to the request, since the window exists only once
    // the answer has come.
    ClientManager::Instance()->UserService()->GetUserProfile(
        nickname, BusyUntil(asker, [](Ptr<ResponseError> error, Ptr<UserProfileResponse> profile) {
            // An answer without a user counts as not found. The popup may be null, in which case
            // there is nothing to fill.
            if (const auto popup = OpenFound<UserProfileController>(
                    CM::GUILDS_USER_PROFILE_TEMPLATE, error, profile && profile->User, "ID_ERROR_NO_SUCH_PLAYER"))
                popup->Init(profile);
        }));
}

// Gives an empty string while no profile or user is stored, so callers need no test of their own.
std::string UserProfileController::Nickname() const
{
    return _userProfile && _userProfile->User ? _userProfile->User->Nickname : "";
}

void UserProfileController::Init(const Ptr<UserProfileResponse>& userProfile)
{
    // Stored before anything else, because Nickname, FillCards and CanKick all read it.
    _userProfile = userProfile;
    // A profile without statistics is shown with the values of a new record, which spares the
    // lines below a null test.
    const Ptr<UserStat> stat = userProfile->Stat ? userProfile->Stat : New<UserStat>();
    const auto league = UIManager::LoadSprite(LeagueIcons + std::to_string(static_cast<int>(stat->League)));
    // A league that has no icon falls back to icon 0.
    LeagueIcon->SetSprite(league ? league : UIManager::LoadSprite(std::string(LeagueIcons) + "0"));

    const std::string nickname = Nickname();
    const auto parts = base::Split(nickname, '#');
    // A nickname has to split into exactly two parts: "Ann#12" gives "Ann" and "12", while "Ann"
    // gives one part and "A#b#12" three, and both of these are refused.
    if (parts.size() != 2) {
        base::LogError("The nickname '{}' has no single tag", nickname);
        return;
    }
    // Names chosen by players are set as literal text, so that markup typed into them is not read
    // as formatting.
    NicknameFirst->SetLiteral(true);
    NicknameFirst->SetText(parts[0]);
    NicknameLast->SetLiteral(true);
    // Split drops the separator, so it is put back here.
    NicknameLast->SetText("#" + parts[1]);
    UserLevel->SetText(std::to_string(static_cast<int>(stat->Level)));

    if (stat->GuildId.empty()) {
        GuildIcon->Object()->SetActive(false);
        GuildStatus->Object()->SetActive(false);
        // Switched back from literal, because this text comes from the localization and not from a
        // player.
        GuildName->SetLiteral(false);
        GuildName->SetText(Localize("ID_17_NO_GUILD"));
    } else {
        // The guild's ID is also the name shown, and it is literal for the same reason as the
        // nickname.
        GuildName->SetLiteral(true);
        GuildName->SetText(stat->GuildId);
        GuildStatus->SetText(GuildsHelper::GetLocalizedGuildUserStatus(stat->GuildUserStatus()));
        if (!stat->GuildIcon.empty())
            GuildIcon->SetSprite(GuildPlayerInfoWidget::Badge(stat->GuildIcon));
    }

    TrophyCount->SetText(std::to_string(static_cast<int>(stat->Trophies)));
    // As with the statistics, a missing record is replaced by a new one.
    const Ptr<UserPVP> pvp = userProfile->PVP ? userProfile->PVP : New<UserPVP>();
    WinCount->SetText(std::to_string(pvp->TotalWins));
    HighestTrophyCount->SetText(std::to_string(pvp->HighestTrophies));
    const Ptr<UserRRCampaign> event = userProfile->RRCampaign;
    // Dashes tell a player with no status in the event from one who has completed 0 waves.
    RRWavesCompletedCount->SetText(event && event->TrophyStatus ? std::to_string(event->WavesCompleted) : "--");

    // Without a character the display is not initialised; FillCards makes the same test before it
    // reads the abilities.
    if (userProfile->Character)
        CharDisplayController->Init(userProfile->Character, stat);
    FillCards();
    KickButton->SetActive(CanKick());
}

// Slots left without a card are put away, rather than show the template's picture.
void UserProfileController::FillCards()
{
    // The loop copies the two lists, but their entries refer to the same slots, so the real cells
    // are switched off.
    for (const auto& slots : {EquippedAbilities, EquippedCompanions}) {
        for (const Ref<CardCellWidget>& slot : slots)
            slot->Object()->SetActive(false);
    }
    // Turns the slot back on after the loop above has switched it off, then fills it.
    const auto show = [](const Ref<CardCellWidget>& slot, const Ptr<ICard>& card) {
        slot->Object()->SetActive(true);
        slot->Init(card, false, CardCellWidget::ShowLevel);
    };

    if (const Ptr<Character> hero = _userProfile->Character) {
        // Counts only the equipped abilities shown so far, so they close up. With an innate
        // ability, then A, an unknown one and B, A goes to slot 0 and B to slot 1.
        int slot = 0;
        for (const Ptr<Ability>& ability : hero->Abilities) {
            const auto row = ability ? Tables()->Abilities->FindByPK(ability->Id) : nullptr;
            // Covers both a null ability and one whose ID is not in the table; neither uses up a
            // slot.
            if (!row)
                continue;
            if (row->ActivationType == GameplayCommon::ActivationTypes::INNATE)
                show(InnateAbility, ability);
            else if (EquippedAbilities.HasIndex(slot))
                show(EquippedAbilities[slot++], ability);
        }
    }
    // Unlike the abilities, companions keep their own places: if the first is null and the second
    // valid, slot 0 stays empty and slot 1 is filled.
    for (int place = 0; place < _userProfile->Companions.Count(); ++place) {
        const Ptr<Companion>& companion = _userProfile->Companions[place];
        if (companion && EquippedCompanions.HasIndex(place) && companion->GetCompanionData())
            show(EquippedCompanions[place], companion);
    }
}

// Returns false while any record it needs is missing, so it may be asked at any time.
bool UserProfileController::CanKick() const
{
    const auto client = ClientManager::Instance();
    const auto modes = GameModeManager::Instance();
    if (!_userProfile || !_userProfile->Stat || !client || !client->User() || !client->UserStat() || !modes)
        return false;
    const Ptr<UserStat> own = client->UserStat();
    // All conditions must hold: guild mode is current, the profile is not the player's own, both
    // belong to the same guild, and the player leads it. The test for an empty ID keeps two
    // players without a guild from counting as members of the same one.
    return modes->CurrentModeType == GameModeType::GuildMode && Nickname() != client->User()->Nickname
        && !_userProfile->Stat->GuildId.empty() && _userProfile->Stat->GuildId == own->GuildId
        && own->GuildUserStatus() == GuildUserStatus::LEADER;
}

// Only asks for confirmation; the request is sent by KickUser when the alert's button is pressed.
// The nickname is escaped because the message may be read as rich text, and the action is guarded
// in case this window goes before the alert does.
void UserProfileController::OnClickKick()
{
    // "Kick" is written in English, as it has no text of its own.
    Alert::Show({.Title = Localize("ID_20_GUILDS_GUILD_KICKED_CONFIRMATION_TITLE"),
        .Message = Localize("ID_20_GUILDS_GUILD_KICKED_CONFIRMATION") + " " + engine::EscapeRichText(Nickname()) + "?",
        .WindowActions = {WhileAlive(this, [this] { KickUser(); })},
        .ButtonInfo = {"Kick"},
        .UILayer = UILayer::POPUP});
}

void UserProfileController::KickUser()
{
    // Asked again because the mode or the player's rank may have changed while the alert was open.
    if (!CanKick())
        return;
    ClientManager::Instance()->GuildService()->KickUser(
        Nickname(), BusyUntil(this, [this](Ptr<ResponseError> error, Ptr<ChatMessage>) {
            // On an error nothing is broadcast and the profile stays open.
            if (error)
                return;
            // Sent before the test below, so that listeners hear of the removal even if this
            // window has gone.
            GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::ON_GUILD_MEMBER_KICKED);
            if (IsAlive())
                Close();
        }));
}

}  // namespace UI
