/*
 * Opens a popup for an event id and lists the matching rows of the event info table, one cell per
 * row. Open creates the window and passes the id to Init, which rebuilds the cell configs and
 * marks the scroll view dirty. The view then comes back through the delegate methods for the
 * count, template and contents.
 */
#include "ui/screens/campaign/event_info/event_info_popup_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/event_data.h"
#include "engine/ui/text.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void EventInfoPopupController::Describe(base::Type<EventInfoPopupController>& type)
{
    type.Base<WindowController>()
        .Field("_HeaderText", &EventInfoPopupController::_HeaderText)
        .Field("_RainbowScrollView", &EventInfoPopupController::_RainbowScrollView);
}

void EventInfoPopupController::Open(std::string eventId)
{
    WindowsManager::Open<EventInfoPopupController>(CM::RAINBOW_ROAD_INFO_TEMPLATE, UILayer::POPUP)
        ->Init(std::move(eventId));
}

void EventInfoPopupController::OnCreated()
{
    WindowController::OnCreated();
    _RainbowScrollView->SetDelegate(this);
}

void EventInfoPopupController::Init(std::string eventId)
{
    _eventId = std::move(eventId);
    SetUpEventInfo();
}

void EventInfoPopupController::SetUpEventInfo()
{
    // Emptied first so that a second call replaces the rows. If the table is absent the list stays
    // empty, and the view is still refreshed.
    _cellConfigs.Clear();
    if (const auto table = Tables()->EventInfo) {
        for (const auto& row : table->GetEventInfo(_eventId)) {
            _cellConfigs.Add({.EventLocID = row->Description, .ImgPath = row->ImagePath});
            // Rows without a header id leave the header alone. If several have one, the last in
            // table order wins.
            if (!row->HeaderId.empty())
                _HeaderText->SetText(Localize(row->HeaderId));
        }
    }
    _RainbowScrollView->SetDirty();
}

std::string EventInfoPopupController::GetCellPath(int)
{
    return CM::EVENT_INFO_CELL_TEMPLATE;
}

void EventInfoPopupController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    if (const auto paragraph = cell->GetComponent<EventInfoCellController>())
        paragraph->Init(_cellConfigs[index]);
}

}  // namespace UI
