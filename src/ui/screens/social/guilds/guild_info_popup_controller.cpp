/*
 * Shows a guild in a popup and lets the player join it. There are two ways in: a caller with a
 * guild uses Init, while OpenFor fetches the guild by id first and passes no join callback. The
 * callback decides whether joining is offered, and it receives the guild once the server has let
 * the player in.
 */
#include "ui/screens/social/guilds/guild_info_popup_controller.h"

#include "base/type.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/services/guild_service.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/found_popup.h"
#include "ui/screens/social/guilds/guild_info_display_controller.h"
#include "ui/screens/social/guilds/guild_main_controller.h"

namespace UI {

namespace {

/// The server's answer to a player who is in a guild already.
constexpr int AlreadyInGuild = 403;

}  // namespace

void GuildInfoPopupController::Describe(base::Type<GuildInfoPopupController>& type)
{
    using Self = GuildInfoPopupController;
    type.Base<WindowController>()
        .Field("GuildDisplay", &Self::GuildDisplay)
        .Field("JoinButton", &Self::JoinButton)
        .Method("OnClickJoin", &Self::OnClickJoin);
}

void GuildInfoPopupController::OpenFor(const std::string& guildId, engine::Component* asker)
{
    if (guildId.empty())
        return;
    ClientManager::Instance()->GuildService()->GetGuildInfo(
        guildId, BusyUntil(asker, [](Ptr<ResponseError> error, Ptr<GuildInfoResponse> info) {
            // The guild is tested along with the answer, since an answer may come without one. The
            // popup is null when nothing was opened, so `info->Guild` is read only after that
            // test.
            if (const auto popup
                = OpenFound<GuildInfoPopupController>(ConstantsManager::CM::GUILDS_GUILD_INFO_POPUP_TEMPLATE, error,
                    info && info->Guild, "ID_ERROR_NO_SUCH_GUILD"))
                popup->Init(info->Guild, nullptr);
        }));
}

void GuildInfoPopupController::Init(const Ptr<Guild>& guild, Delegate<Ptr<Guild>> onJoin)
{
    _guild = guild;
    _onJoin = std::move(onJoin);
    GuildDisplay->Init(guild);
    // The button is only ever switched off here; with a callback it stays as the template has it.
    if (!_onJoin)
        JoinButton->SetActive(false);
}

void GuildInfoPopupController::OnClickJoin()
{
    if (!_onJoin || !_guild)
        return;
    ClientManager::Instance()->GuildService()->JoinGuild(
        _guild->ID, BusyUntil(this, [this](Ptr<ResponseError> error, Ptr<GuildInfoResponse> answer) {
            // Tested before the general error, which would otherwise show the server's message and
            // leave the player on this screen.
            if (error && error->statusCode == AlreadyInGuild)
                return GuildMainController::UserAlreadyInGuild();
            if (error)
                return ClientErrorManager::ShowErrorMessage(error->message);
            // A guild in the answer means the player is in. An answer without one falls through to
            // the notice about a join request.
            if (answer && answer->Guild) {
                _onJoin(answer->Guild);
                // The callback may have closed this popup already by changing screens, so it is
                // asked again before closing.
                if (IsAlive())
                    Close();
                return;
            }
            Alert::Show({.Title = Localize("ID_20_GUILDS_JOIN_REQUEST_HEADER"),
                .Message = Localize("ID_20_GUILDS_JOIN_REQUEST"),
                .UILayer = UILayer::POPUP});
        }));
}

}  // namespace UI
