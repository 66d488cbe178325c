/*
 * Shows a guild's details at once from the object it is given, then asks the server for the ranked
 * members. It is the delegate of its own scroll view: the answer replaces `_members` and marks the
 * list dirty, and the list draws its rows through CellCount, GetCellPath and SetCell. When a
 * member is removed, an event empties the list and starts the same load again. The flag
 * `_serverDone` tells whether the throbber still belongs to an open request.
 */
#include "ui/screens/social/guilds/guild_info_display_controller.h"

#include "base/enum.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/services/guild_service.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/throbber_constants.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/guilds/guild_member_cell_controller.h"

using namespace ConstantsManager;

namespace UI {

void GuildInfoDisplayController::Describe(base::Type<GuildInfoDisplayController>& type)
{
    using Self = GuildInfoDisplayController;
    type.Field("MembersList", &Self::MembersList)
        .Field("GuildIcon", &Self::GuildIcon)
        .Field("GuildName", &Self::GuildName)
        .Field("Message", &Self::Message)
        .Field("Score", &Self::Score)
        .Field("GuildType", &Self::GuildType)
        .Field("MinTrophies", &Self::MinTrophies)
        .Field("Location", &Self::Location)
        .Field("MemberCount", &Self::MemberCount);
}

void GuildInfoDisplayController::OnCreated()
{
    // The list takes its count, templates and contents from this object, so the delegate is set
    // before any members arrive.
    MembersList->SetDelegate(this);
    // Other players typed these.
    GuildName->SetLiteral(true);
    Message->SetLiteral(true);
}

void GuildInfoDisplayController::OnEnabled()
{
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::ON_GUILD_MEMBER_KICKED, this, &GuildInfoDisplayController::OnMemberKicked);
}

void GuildInfoDisplayController::OnDisabled()
{
    // Disabled while a request is open, the view takes its throbber down itself instead of leaving
    // it up until the answer.
    if (!_serverDone)
        WindowsManager::HideThrobber(ThrobberConstants::DEFAULT_THROBBER_KEY, false);
    // The events manager may already be gone at this point, so it is tested here.
    if (const auto events = GameEventsManager::Instance())
        events->UnregisterListener(
            GameEventsConstants::ON_GUILD_MEMBER_KICKED, this, &GuildInfoDisplayController::OnMemberKicked);
}

void GuildInfoDisplayController::Init(const Ptr<Guild>& guild)
{
    _guild = guild;
    GetGuildInfo();
}

void GuildInfoDisplayController::GetGuildInfo()
{
    // Without a guild the labels and the list stay as they were, and no request is sent.
    if (!_guild)
        return;
    GuildName->SetText(_guild->ID);
    Message->SetText(_guild->Message);
    Score->SetText(_guild->Trophies);
    // The text key is built from the enum value's name: a value named Open would look up
    // ID_GUILD_TYPE_Open. A new type therefore needs a text of its own.
    GuildType->SetText(Localize("ID_GUILD_TYPE_" + EnumName(_guild->GuildType())));
    MinTrophies->SetText(std::to_string(_guild->MinPoints));
    Location->SetText(_guild->Region);
    MemberCount->SetText(std::to_string(_guild->TotalUsers) + "/" + std::to_string(_guild->MaxUsers));
    if (const auto badge = UIManager::LoadSprite(CM::GUILDS_ICONS_DIR + _guild->Icon))
        GuildIcon->SetSprite(badge);

    WindowsManager::ShowThrobber(ThrobberConstants::DEFAULT_THROBBER_KEY, false);
    _serverDone = false;
    ClientManager::Instance()->GuildService()->GetGuildLeaderboard(
        _guild->ID, Keep(this, [this](Ptr<ResponseError> error, Ptr<GuildLeaderboardResponse> answer) {
            // Done before the tests below, so that an error or a closed view also ends the
            // waiting.
            WindowsManager::HideThrobber(ThrobberConstants::DEFAULT_THROBBER_KEY, false);
            _serverDone = true;
            if (error || !answer || !IsAlive())
                return;
            // Reached only with a usable answer; after a failure the members from before remain.
            _members = answer->Leaderboard;
            MembersList->SetDirty();
        }));
}

void GuildInfoDisplayController::OnMemberKicked()
{
    // Emptied before the reload, so the removed member disappears without waiting for the server.
    // If the reload fails, the list stays empty.
    _members = {};
    MembersList->SetDirty();
    GetGuildInfo();
}

int GuildInfoDisplayController::CellCount()
{
    return _members.Count();
}

std::string GuildInfoDisplayController::GetCellPath(int)
{
    return CM::GUILDS_MEMBER_CELL_TEMPLATE;
}

void GuildInfoDisplayController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // `index` is not checked, so it must lie below CellCount. A cell without the member component
    // is skipped.
    if (const auto row = cell->GetComponent<GuildMemberCellController>())
        row->Init(_members[index], _guild ? _guild->Icon : "");
}

}  // namespace UI
