/*
 * Lists the selected hero's statistics with icon, name and description. `OnCreated` takes the list
 * once, then the scroll view asks this object, as its delegate, for the count, the template and
 * the content of each row. Text ids and icons come from `StatWidgetController`, so they match the
 * rows of the stats display.
 */
#include "ui/screens/heroes/stats/stats_info_popup_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"
#include "ui/screens/heroes/stats/stat_widget_controller.h"

namespace UI {
namespace {

// Null when the cell has no child of that name, so a template may leave a part out.
template<class Part>
Ref<Part> PartOf(const Ref<ScrollViewCell>& cell, std::string_view name)
{
    const Ref<SceneObject> child = cell->Object()->FindChild(name);
    return child ? child->GetComponent<Part>() : nullptr;
}

}  // namespace

void StatsInfoPopupController::Describe(base::Type<StatsInfoPopupController>& type)
{
    type.Base<WindowController>().Field("StatsScrollView", &StatsInfoPopupController::StatsScrollView);
}

void StatsInfoPopupController::OnCreated()
{
    WindowController::OnCreated();
    // Filled before the scroll view gets its delegate, as `CellCount` and `SetCell` read `_stats`.
    // A hero must be selected by now.
    _stats = CharacterManager::Instance()->SelectedCharacter()->GetStatData()->GetStatInfoList();
    StatsScrollView->SetDelegate(this);
    StatsScrollView->SetDirty();
}

std::string StatsInfoPopupController::GetCellPath(int)
{
    return ConstantsManager::CM::STATS_INFO_POPUP_CELL_TEMPLATE;
}

void StatsInfoPopupController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const StatInfo& stat = *_stats[index];
    const std::string nameId = StatWidgetController::NameId(stat);
    if (const auto icon = PartOf<engine::Image>(cell, "Icon"))
        icon->SetSprite(StatWidgetController::IconOf(stat));
    if (const auto name = PartOf<engine::Text>(cell, "Name"))
        name->SetText(Localize(nameId));
    // `ID_STAT_ARMOR` becomes `ID_STAT_ARMOR_DESC`.
    if (const auto description = PartOf<engine::Text>(cell, "Description"))
        description->SetText(Localize(nameId + "_DESC"));
}

}  // namespace UI
