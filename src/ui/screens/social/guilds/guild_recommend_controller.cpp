/*
 * Drives the three-tab window for joining or founding a guild. OnCreated fills the parallel tab
 * lists that ShowView indexes by enum value, OnStarted requests the recommended guilds, and the
 * answer reaches the scroll view through the delegate methods. Joining from a recommended row,
 * joining from the search tab and founding a guild all end in OnUserAddedToGuild, which passes the
 * guild to the main controller and closes the window. Init supplies that controller.
 */
#include "ui/screens/social/guilds/guild_recommend_controller.h"

#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/services/guild_service.h"
#include "engine/ui/text.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/guilds/guild_create_controller.h"
#include "ui/screens/social/guilds/guild_info_cell_controller.h"
#include "ui/screens/social/guilds/guild_main_controller.h"
#include "ui/screens/social/guilds/guild_search_controller.h"
#include "ui/screens/social/profile/user_search_controller.h"

using namespace ConstantsManager;

namespace UI {

namespace {

constexpr int MostMembers = 9999;

}  // namespace

void GuildRecommendController::Describe(base::Type<GuildRecommendController>& type)
{
    using Self = GuildRecommendController;
    type.Base<WindowController>()
        .Field("Header", &Self::Header)
        .Field("RecommendButton", &Self::RecommendButton)
        .Field("GuildSearchButton", &Self::GuildSearchButton)
        .Field("PlayerSearchButton", &Self::PlayerSearchButton)
        .Field("RecommendView", &Self::RecommendView)
        .Field("GuildSearchView", &Self::GuildSearchView)
        .Field("PlayerSearchView", &Self::PlayerSearchView)
        .Field("GuildSearchController", &Self::GuildSearchController)
        .Field("UserSearchController", &Self::UserSearchController)
        .Field("GuildsList", &Self::GuildsList)
        .OptionalField("LoadingThrobber", &Self::LoadingThrobber)
        .OptionalField("NotFoundMessage", &Self::NotFoundMessage)
        .Method("OnClickRecommendTab", &Self::OnClickRecommendTab)
        .Method("OnClickGuildSearchTab", &Self::OnClickGuildSearchTab)
        .Method("OnClickPlayerSearchTab", &Self::OnClickPlayerSearchTab)
        .Method("OnClickCreateGuild", &Self::OnClickCreateGuild)
        .Method("OnClickBack", &Self::OnClickBack);
}

void GuildRecommendController::OnCreated()
{
    WindowController::OnCreated();
    GuildsList->SetDelegate(this);
    // Both lists must be filled before ShowView runs, since it loops over them, and their order
    // must match View: index 1 is the guild search in each.
    _tabButtons = {RecommendButton, GuildSearchButton, PlayerSearchButton};
    _tabGroups = {RecommendView, GuildSearchView, PlayerSearchView};
    if (NotFoundMessage)
        NotFoundMessage->SetActive(false);
    // A view that was already chosen is kept.
    if (!_currentView)
        ShowView(View::Recommend);
}

void GuildRecommendController::Init(const Ref<GuildMainController>& mainController)
{
    _mainController = mainController;
    // Returns at once if OnCreated has already shown this tab.
    ShowView(View::Recommend);
}

void GuildRecommendController::ShowView(View view)
{
    // Tapping the selected tab again does nothing, so the guild search is not initialised again
    // and its selectors keep their values.
    if (_currentView == view)
        return;
    _currentView = view;

    const int chosen = static_cast<int>(view);
    // Exactly one tab ends up selected with its group active. For PlayerSearch, chosen is 2, so
    // tabs 0 and 1 go idle and their groups are hidden.
    for (int tab = 0; tab < _tabButtons.Count(); ++tab) {
        _tabButtons[tab]->SetState(tab == chosen ? ButtonState::SELECTED : ButtonState::IDLE);
        _tabGroups[tab]->SetActive(tab == chosen);
    }

    switch (view) {
    case View::Recommend:
        Header->SetText(Localize("ID_20_GUILDS_RECOMMENDED_GUILDS"));
        break;
    case View::GuildSearch:
        Header->SetText(Localize("ID_20_GUILDS_SEARCH_GUILD"));
        // Runs at each switch to this tab. The delegate lets a join made from a search result come
        // back to this window.
        GuildSearchController->Init({this, &GuildRecommendController::OnUserAddedToGuild});
        break;
    case View::PlayerSearch:
        Header->SetText(Localize("ID_20_GUILDS_SEARCH_PLAYER"));
        UserSearchController->Init();
        break;
    }
}

void GuildRecommendController::OnStarted()
{
    WindowController::OnStarted();
    if (LoadingThrobber)
        LoadingThrobber->SetActive(true);
    // A fixed query, independent of the filters on the search tab, that asks for guilds that can
    // be joined.
    const SearchGuildQuery anyGuild{
        .ID = "*", .Region = "*", .MinMembers = 0, .MaxMembers = MostMembers, .MinPoints = 0, .CanJoin = true};
    ClientManager::Instance()->GuildService()->SearchGuild(
        anyGuild, Keep(this, [this](Ptr<ResponseError> error, Ptr<GuildSearchResponse> answer) {
            // The answer may arrive after the window has gone, so no widget is touched before this
            // check.
            if (!IsAlive())
                return;
            if (LoadingThrobber)
                LoadingThrobber->SetActive(false);
            // On failure the list stays empty and the message stays hidden, as OnCreated left it;
            // it appears only for an answer that holds no guilds.
            if (error || !answer)
                return;
            _guilds = answer->Guilds;
            // The list asks CellCount for its size, so _guilds has to be replaced first.
            GuildsList->SetDirty();
            if (NotFoundMessage)
                NotFoundMessage->SetActive(_guilds.IsEmpty());
        }));
}

void GuildRecommendController::OnClickCreateGuild()
{
    _createController = WindowsManager::Open<GuildCreateController>(CM::GUILDS_CREATE_TEMPLATE, UILayer::POPUP);
    // A founded guild takes the same way back as a joined one.
    if (_createController)
        _createController->Init({this, &GuildRecommendController::OnUserAddedToGuild});
}

void GuildRecommendController::OnClickBack()
{
    if (_mainController)
        _mainController->QuitGuilds();
}

void GuildRecommendController::OnUserAddedToGuild(Ptr<Guild> guild)
{
    // The main controller learns of the guild before this window closes. Without a main controller
    // the window still closes.
    if (_mainController)
        _mainController->UpdateUserGuild(guild);
    Close();
}

int GuildRecommendController::CellCount()
{
    return _guilds.Count();
}

std::string GuildRecommendController::GetCellPath(int)
{
    return CM::GUILDS_GROUP_CELL_TEMPLATE;
}

void GuildRecommendController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    if (const auto row = cell->GetComponent<GuildInfoCellController>())
        row->Init(_guilds[index], {this, &GuildRecommendController::OnUserAddedToGuild});
}

}  // namespace UI
