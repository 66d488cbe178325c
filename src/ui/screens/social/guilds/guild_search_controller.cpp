/*
 * Runs the guild search tab: it collects the filters, sends the query and serves the answer to the
 * scroll view as its delegate. Init is called at each showing and resets the number and yes/no
 * selectors, but leaves the location, the last results and _searched alone. OnMinChanged and
 * OnMaxChanged keep the lower member bound below the upper one. _serverDone is false from the
 * sending of a query to its answer, which tells OnDisabled whether a throbber is still up.
 */
#include "ui/screens/social/guilds/guild_search_controller.h"

#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/services/guild_service.h"
#include "engine/ui/text.h"
#include "ui/framework/loading/throbber_constants.h"
#include "ui/framework/widgets/buttons/arrow_list_selector_widget.h"
#include "ui/framework/widgets/buttons/arrow_number_selector_widget.h"
#include "ui/framework/widgets/text/text_input_widget_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/guilds/guild_info_cell_controller.h"
#include "ui/screens/social/guilds/guilds_location_selection_controller.h"

using namespace ConstantsManager;

namespace UI {

namespace {

constexpr int MostMembers = 100;
constexpr int MostTrophies = 250000;
constexpr auto AnyLocation = "ID_GUILD_REGION_ANY";
constexpr auto NoResults = "ID_20_GUILDS_SEARCH_PARAMETER_PROVIDED";
/// Before the first search there are no filters to blame.
constexpr auto SearchPrompt = "ID_20_GUILDS_SEARCH_PROMPT";

}  // namespace

void GuildSearchController::Describe(base::Type<GuildSearchController>& type)
{
    using Self = GuildSearchController;
    type.Field("GuildName", &Self::GuildName)
        .Field("MinMembers", &Self::MinMembers)
        .Field("MaxMembers", &Self::MaxMembers)
        .Field("MinPoints", &Self::MinPoints)
        .Field("CanJoin", &Self::CanJoin)
        .OptionalField("GuildLocationText", &Self::GuildLocationText)
        .Field("GuildsList", &Self::GuildsList)
        .Field("NotFoundGroup", &Self::NotFoundGroup)
        .Method("OnClickSearch", &Self::OnClickSearch)
        .Method("OnBrowseLocation", &Self::OnBrowseLocation)
        .Method("OnMinChanged", &Self::OnMinChanged)
        .Method("OnMaxChanged", &Self::OnMaxChanged);
}

void GuildSearchController::OnCreated()
{
    GuildsList->SetDelegate(this);
    // IncludeInactive lets the text be found even while its group is hidden.
    _noResultsText = NotFoundGroup->GetComponentInChildren<engine::Text>(engine::IncludeInactive);
}

void GuildSearchController::Init(Delegate<Ptr<Guild>> onJoin)
{
    _onJoin = std::move(onJoin);
    // The two ranges are offset by one, 0 to 99 and 1 to 100, so each bound always has room for
    // the other to stay strictly below or above it.
    MinMembers->Init(0, MostMembers - 1, 0, {this, &GuildSearchController::OnMinChanged});
    // The upper bound starts at 50, half of the maximum.
    MaxMembers->Init(1, MostMembers, MostMembers / 2, {this, &GuildSearchController::OnMaxChanged});
    MinPoints->Init(0, MostTrophies, 0);
    // The order matters: OnClickSearch reads index 0 as yes.
    CanJoin->Init({Localize("ID_BUTTON_YES"), Localize("ID_BUTTON_NO")});
    // The location chosen earlier still counts, so it is the one to show.
    if (GuildLocationText)
        GuildLocationText->SetText(Localize(_locationSelected ? _locationName : AnyLocation));
    // Earlier results stay on screen when the player comes back to the tab; only an empty list
    // brings up the message.
    if (_guilds.IsEmpty())
        ShowNotFound(true);
}

void GuildSearchController::OnMinChanged()
{
    // The bound just moved wins and the other gives way: with 20 to 50, raising the minimum to 50
    // pushes the maximum to 51. At the top, 99 gives 100, which is still in range.
    if (MinMembers->GetCurrentAmount() >= MaxMembers->GetCurrentAmount())
        MaxMembers->SetSelection(MinMembers->GetCurrentAmount() + 1);
}

void GuildSearchController::OnMaxChanged()
{
    // The mirror case: with 20 to 50, lowering the maximum to 20 pulls the minimum down to 19. At
    // the bottom, 1 gives 0.
    if (MinMembers->GetCurrentAmount() >= MaxMembers->GetCurrentAmount())
        MinMembers->SetSelection(MaxMembers->GetCurrentAmount() - 1);
}

void GuildSearchController::OnBrowseLocation()
{
    // Passing true adds the row for any location, which a search can use.
    if (const auto picker = WindowsManager::Open<GuildsLocationSelectionController>(
            CM::GUILDS_LOCATION_SELECT_SCREEN_TEMPLATE, UILayer::POPUP))
        picker->Init({this, &GuildSearchController::SelectLocation}, true);
}

void GuildSearchController::SelectLocation(const Ptr<LocalizationData>& data)
{
    // From here on the optional holds a value, so Init shows _locationName in place of the default
    // text.
    _locationSelected = data->ID;
    _locationName = data->Text;
    if (GuildLocationText)
        GuildLocationText->SetText(Localize(data->Text));
}

void GuildSearchController::OnClickSearch()
{
    // Region stays unset until a location has been picked.
    const SearchGuildQuery query{.ID = GuildName->GetCurrentText(),
        .Region = _locationSelected,
        .MinMembers = MinMembers->GetCurrentAmount(),
        .MaxMembers = MaxMembers->GetCurrentAmount(),
        .MinPoints = MinPoints->GetCurrentAmount(),
        .CanJoin = CanJoin->GetCurrentIndex() == 0};
    NotFoundGroup->SetActive(false);
    WindowsManager::ShowThrobber(ThrobberConstants::DEFAULT_THROBBER_KEY, false);
    // Cleared before the request goes out, so that closing the tab while waiting takes the
    // throbber down.
    _serverDone = false;
    ClientManager::Instance()->GuildService()->SearchGuild(
        query, Keep(this, [this](Ptr<ResponseError> error, Ptr<GuildSearchResponse> answer) {
            // Done before the checks below, so neither an error nor a controller that has gone
            // leaves the throbber on screen.
            WindowsManager::HideThrobber(ThrobberConstants::DEFAULT_THROBBER_KEY, false);
            _serverDone = true;
            // After an error the previous guilds stay listed and _searched keeps its value.
            if (error || !IsAlive())
                return;
            // Set before ShowNotFound, which picks its text by it.
            _searched = true;
            // No error but no answer either counts as a search that found nothing.
            _guilds = answer ? answer->Guilds : List<Ptr<Guild>>{};
            GuildsList->SetDirty();
            ShowNotFound(_guilds.IsEmpty());
        }));
}

void GuildSearchController::ShowNotFound(bool shown)
{
    NotFoundGroup->SetActive(shown);
    // An empty list prompts for a search until one has been answered, and only then points to the
    // filters.
    if (shown && _noResultsText)
        _noResultsText->SetText(Localize(_searched ? NoResults : SearchPrompt));
}

void GuildSearchController::OnDisabled()
{
    // With no query running there is nothing to take down; _serverDone starts out true for that
    // reason.
    if (!_serverDone)
        WindowsManager::HideThrobber(ThrobberConstants::DEFAULT_THROBBER_KEY, false);
}

int GuildSearchController::CellCount()
{
    return _guilds.Count();
}

std::string GuildSearchController::GetCellPath(int)
{
    return CM::GUILDS_GROUP_CELL_TEMPLATE;
}

void GuildSearchController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // Rows get the delegate that Init received, so a join is reported to whoever opened the
    // search.
    if (const auto row = cell->GetComponent<GuildInfoCellController>())
        row->Init(_guilds[index], _onJoin);
}

}  // namespace UI
