/*
 * Searches for players and lists those found. OnClickSearch builds a query from the input widgets
 * and sends it; the answer replaces _users and marks the list dirty. The list then gets its rows
 * from this class, its delegate, through CellCount, GetCellPath and SetCell. A note takes the
 * place of rows before the first search and when nothing is found.
 */
#include "ui/screens/social/profile/user_search_controller.h"

#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/services/user_service.h"
#include "engine/ui/text.h"
#include "ui/framework/loading/throbber_constants.h"
#include "ui/framework/widgets/buttons/arrow_list_selector_widget.h"
#include "ui/framework/widgets/buttons/arrow_number_selector_widget.h"
#include "ui/framework/widgets/text/text_input_widget_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/guilds/guild_member_cell_controller.h"

using namespace ConstantsManager;

namespace UI {

namespace {

// Upper limit of both number selectors, which run from 0 and start there.
constexpr int MostPoints = 250000;
// These two notes are written in English: they have no texts of their own.
constexpr auto SearchNote = "Search for players with the parameters provided.";
constexpr auto NoPlayersNote = "No players found!";

}  // namespace

void UserSearchController::Describe(base::Type<UserSearchController>& type)
{
    using Self = UserSearchController;
    type.Field("PlayerName", &Self::PlayerName)
        .Field("MinPoints", &Self::MinPoints)
        .Field("MinMight", &Self::MinMight)
        .Field("AlreadyInGuild", &Self::AlreadyInGuild)
        .Field("UserList", &Self::UserList)
        .Field("NotFoundGroup", &Self::NotFoundGroup)
        .Method("OnClickSearch", &Self::OnClickSearch);
}

void UserSearchController::OnCreated()
{
    // The list needs its delegate before it can ask for any cells.
    UserList->SetDelegate(this);
    // Inactive children are included, because the group may be hidden at this moment.
    _noResultsText = NotFoundGroup->GetComponentInChildren<engine::Text>(engine::IncludeInactive);
}

void UserSearchController::Init()
{
    MinPoints->Init(0, MostPoints, 0);
    MinMight->Init(0, MostPoints, 0);
    // The order matters: OnClickSearch reads index 0 as yes.
    AlreadyInGuild->Init({Localize("ID_BUTTON_YES"), Localize("ID_BUTTON_NO")});
    // When earlier results are still held, the opening note is not shown over them.
    if (_users.IsEmpty())
        ShowNotFound(SearchNote);
}

void UserSearchController::OnClickSearch()
{
    // The server knows the selector below as the lowest level; the points are not asked for.
    SearchUserQuery query{
        .MinLevel = MinMight->GetCurrentAmount(), .AlreadyInGuild = AlreadyInGuild->GetCurrentIndex() == 0};
    // An empty name is left out of the query, so the field keeps its default.
    if (const std::string& name = PlayerName->GetCurrentText(); !name.empty())
        query.NickName = name;
    NotFoundGroup->SetActive(false);
    WindowsManager::ShowThrobber(ThrobberConstants::DEFAULT_THROBBER_KEY, false);
    // Cleared before the request goes out, so that OnDisabled can tell that an answer is still
    // awaited.
    _serverDone = false;
    ClientManager::Instance()->UserService()->SearchUser(
        query, Keep(this, [this](Ptr<ResponseError> error, Ptr<SearchUserResponse> answer) {
            // Comes before any return, so that the throbber goes away on an error too.
            WindowsManager::HideThrobber(ThrobberConstants::DEFAULT_THROBBER_KEY, false);
            _serverDone = true;
            // After an error the previous results stay in the list. The window may also have gone
            // while the request was under way.
            if (error || !IsAlive())
                return;
            // A missing answer is treated as one without players. The rows are replaced before
            // SetDirty, as the list reads them through this delegate.
            _users = answer ? answer->Users : List<Ptr<SearchedUser>>{};
            UserList->SetDirty();
            if (_users.IsEmpty())
                ShowNotFound(NoPlayersNote);
        }));
}

// The note's text is optional: without a text component the group is still shown.
void UserSearchController::ShowNotFound(const std::string& text)
{
    NotFoundGroup->SetActive(true);
    if (_noResultsText)
        _noResultsText->SetText(text);
}

// Takes the throbber down if the window is hidden in the middle of a search, rather than leave it
// up until the answer comes.
void UserSearchController::OnDisabled()
{
    if (!_serverDone)
        WindowsManager::HideThrobber(ThrobberConstants::DEFAULT_THROBBER_KEY, false);
}

// Has to agree with _users, since SetCell uses the index without a check.
int UserSearchController::CellCount()
{
    return _users.Count();
}

// Every row uses the same template, so the index is ignored.
std::string UserSearchController::GetCellPath(int)
{
    return CM::SEARCH_USER_CELL_TEMPLATE;
}

void UserSearchController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // A cell without the expected component is left unfilled.
    if (const auto row = cell->GetComponent<GuildMemberCellController>())
        row->Init(_users[index]);
}

}  // namespace UI
