/*
 * Feeds a list of rewards to a scroll view, one item cell per reward. Init may be called again
 * with another list; cells are filled by index from whichever list it stored last.
 */
#include "ui/screens/campaign/quests/achievements_scroll_view_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"

namespace UI {

void AchievementsScrollViewController::Describe(base::Type<AchievementsScrollViewController>& type)
{
    type.Base<Component>().Field("_ScrollView", &AchievementsScrollViewController::_ScrollView);
}

void AchievementsScrollViewController::Init(List<Ptr<IConsumable>> rewards)
{
    // The list is replaced before the view is marked dirty, so a redraw reads the new rewards.
    _rewards = std::move(rewards);
    _ScrollView->SetDirty();
}

std::string AchievementsScrollViewController::GetCellPath(int)
{
    return ConstantsManager::CM::ITEM_CELL_WIDGET_TEMPLATE;
}

void AchievementsScrollViewController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    cell->GetComponent<ItemCellWidgetController>()->Init(_rewards[index]);
}

}  // namespace UI
