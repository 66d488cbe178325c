/*
 * Fills one calendar cell from a Config and opens a detail popup for its item on a click. Init
 * writes the day and the item, then picks an animation clip; it and the header's Claim both end in
 * ShowState, which sets check mark, glow and clip together. Every bound object is optional and
 * tested before use, so a cell may lack some of them.
 */
#include "ui/screens/campaign/daily_login/daily_login_cell_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"
#include "ui/battle/rewards/item_view_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

void DailyLoginCellController::Describe(base::Type<DailyLoginCellController>& type)
{
    using Self = DailyLoginCellController;
    type.Base<ScrollViewCell>()
        .OptionalField("_DayText", &Self::_DayText)
        .OptionalField("_ItemCell", &Self::_ItemCell)
        .OptionalField("_Glow", &Self::_Glow)
        .OptionalField("_CheckMark", &Self::_CheckMark)
        .OptionalField("_WidgetAnimation", &Self::_WidgetAnimation)
        .Method("OnClick", &Self::OnClick);
}

void DailyLoginCellController::Init(const Config& config)
{
    if (_DayText)
        _DayText->SetText(Format(Localize("ID_24_DAILYLOGIN_DAY"), config.Day));
    // Only the first item is drawn, even when the day has several.
    if (_ItemCell && !config.Items.IsEmpty())
        _ItemCell->Init(config.Items[0]);
    // Claimed wins over the special border: a claimed milestone day plays the claimed clip.
    const auto unclaimedLook = config.SpecialBorder ? CLIP_WIDGET_STATE_SPECIAL : CLIP_WIDGET_STATE_DEFAULT;
    ShowState(config.Claimed, config.Claimable, config.Claimed ? CLIP_WIDGET_STATE_CLAIMED : unclaimedLook);
}

void DailyLoginCellController::ShowState(bool claimed, bool claimable, std::string_view clip)
{
    if (_CheckMark)
        _CheckMark->SetActive(claimed);
    if (_Glow)
        _Glow->SetActive(claimable);
    if (_WidgetAnimation)
        _WidgetAnimation->Play(clip);
}

void DailyLoginCellController::OnClick()
{
    if (!_ItemCell)
        return;
    WindowsManager::Open<ItemViewController>(ConstantsManager::CM::TOOLTIP_ITEMVIEW_TEMPLATE, UILayer::POPUP)
        ->Init(_ItemCell->Item, true, true);
}

}  // namespace UI
