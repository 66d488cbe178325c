/*
 * Lists the guild locations as buttons and reports the one tapped. Init builds the rows and marks
 * the scroll view dirty, the delegate methods turn each row into a button, and SelectLocation
 * passes the chosen row to the callback and closes the window.
 */
#include "ui/screens/social/guilds/guilds_location_selection_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "ui/framework/widgets/scrolling/button_scroll_viewcell.h"

using namespace ConstantsManager;

namespace UI {

void GuildsLocationSelectionController::Describe(base::Type<GuildsLocationSelectionController>& type)
{
    type.Base<WindowController>().Field("_Scrollview", &GuildsLocationSelectionController::_Scrollview);
}

void GuildsLocationSelectionController::OnCreated()
{
    // The picker opens at once: it sets no "Intro" trigger, and its template's animator starts shown.
    _Scrollview->SetDelegate(this);
}

void GuildsLocationSelectionController::Init(Delegate<Ptr<LocalizationData>> onLocationSelected, bool allowAny)
{
    _onLocationSelected = std::move(onLocationSelected);
    // Starts afresh, so a second Init does not append to the old rows.
    _locations = {};
    // Takes index 0 when allowed, which moves the first table row to index 1.
    if (allowAny)
        _locations.Add(New<LocalizationData>(LocalizationData{.ID = "", .Text = "ID_GUILD_REGION_ANY"}));
    // Without the table, the list holds at most the row for any location.
    if (const auto& table = Tables()->GuildLocations) {
        for (const Ptr<LocalizationData>& row : table->Items)
            _locations.Add(row);
    }
    _Scrollview->SetDirty();
}

void GuildsLocationSelectionController::SelectLocation(int index)
{
    if (!_locations.HasIndex(index))
        return;
    // The callback gets the row before the window closes.
    _onLocationSelected(_locations[index]);
    Close();
}

int GuildsLocationSelectionController::CellCount()
{
    return _locations.Count();
}

std::string GuildsLocationSelectionController::GetCellPath(int)
{
    return CM::GUILD_LOCATION_BUTTON_CELL;
}

void GuildsLocationSelectionController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // The button captures the index and not the row, so it is looked up in _locations at the time
    // of the tap.
    if (const auto button = cell->GetComponent<ButtonScrollViewcell>())
        button->Init(Localize(_locations[index]->Text), {this, [this, index] { SelectLocation(index); }});
}

}  // namespace UI
