/*
 * Shows one paragraph and picture of an event's rules, with a fallback for each. Both widgets are
 * optional, so a template may carry only one of them.
 */
#include "ui/screens/campaign/event_info/event_info_cell_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

void EventInfoCellController::Describe(base::Type<EventInfoCellController>& type)
{
    type.Base<ScrollViewCell>()
        .OptionalField("_EventInfoText", &EventInfoCellController::_EventInfoText)
        .OptionalField("_EventInfoImg", &EventInfoCellController::_EventInfoImg);
}

void EventInfoCellController::Init(const Config& cellConfig)
{
    // An empty id would leave nothing to look up, so a fixed title id takes its place.
    if (_EventInfoText)
        _EventInfoText->SetText(
            Localize(cellConfig.EventLocID.empty() ? "ID_23_1_3_RAINBOWINFO_TITLE" : cellConfig.EventLocID));
    if (_EventInfoImg) {
        const auto picture = UIManager::LoadSprite("UI/CommonIcons/" + cellConfig.ImgPath);
        // An ImgPath that yields no sprite gets the default image, so the picture is never set to
        // null here.
        _EventInfoImg->SetSprite(
            picture ? picture : UIManager::LoadSprite(ConstantsManager::CM::EVENT_INFO_CELL_DEFAULT_IMAGE));
    }
}

}  // namespace UI
