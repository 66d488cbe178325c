/*
 * Fills one row with a guild's badge, name, trophies and member count, and keeps the guild and the
 * join callback for the popup that a tap opens.
 */
#include "ui/screens/social/guilds/guild_info_cell_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/guild_player_info_widget.h"
#include "ui/screens/social/guilds/guild_info_popup_controller.h"

using namespace ConstantsManager;

namespace UI {

void GuildInfoCellController::Describe(base::Type<GuildInfoCellController>& type)
{
    using Self = GuildInfoCellController;
    type.Base<ScrollViewCell>()
        .Field("GuildIcon", &Self::GuildIcon)
        .Field("TrophyCount", &Self::TrophyCount)
        .Field("MemberCount", &Self::MemberCount)
        .Field("GuildName", &Self::GuildName)
        .Method("OpenGuildInfoPopup", &Self::OpenGuildInfoPopup);
}

void GuildInfoCellController::Init(const Ptr<Guild>& guild, Delegate<Ptr<Guild>> onJoin)
{
    _guild = guild;
    _onJoin = std::move(onJoin);
    // A player typed the name, so the label is made literal before it receives the text.
    GuildName->SetLiteral(true);
    GuildName->SetText(guild->ID);
    TrophyCount->SetText(guild->Trophies);
    // TotalUsers 7 and MaxUsers 30 give the localized word for members followed by " 7/30".
    MemberCount->SetText(Localize("ID_20_GUILDS_MEMBERS") + " " + std::to_string(guild->TotalUsers) + "/"
        + std::to_string(guild->MaxUsers));
    GuildIcon->SetSprite(GuildPlayerInfoWidget::Badge(guild->Icon));
}

void GuildInfoCellController::OpenGuildInfoPopup()
{
    // Null until Init has run, and then a tap does nothing.
    if (!_guild)
        return;
    // The popup may fail to open. The join callback is handed on as it is; an empty one leaves the
    // popup without its join button.
    if (const auto popup
        = WindowsManager::Open<GuildInfoPopupController>(CM::GUILDS_GUILD_INFO_POPUP_TEMPLATE, UILayer::POPUP))
        popup->Init(_guild, _onJoin);
}

}  // namespace UI
