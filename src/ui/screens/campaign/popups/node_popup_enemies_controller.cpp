/*
 * Collapses a list of enemies into one entry per character ID and shows those entries in a scroll
 * view. Group is static and builds the list; Init takes such a list, and the scroll view then asks
 * this class for each cell by index.
 */
#include "ui/screens/campaign/popups/node_popup_enemies_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace UI {

void NodePopupEnemiesController::Describe(base::Type<NodePopupEnemiesController>& type)
{
    type.Base<Component>().Field("ScrollView", &NodePopupEnemiesController::ScrollView);
}

List<EnemyConfig> NodePopupEnemiesController::Group(const List<Ptr<Character>>& enemies)
{
    OrderedMap<std::string, EnemyConfig> groups;
    for (const Ptr<Character>& enemy : enemies) {
        if (!enemy)
            continue;
        // The first access to an ID creates its group, so enemies A, B, A give A with Count 2 and
        // B with Count 1. The group keeps the first enemy met as its Character.
        EnemyConfig& group = groups[enemy->GetCharacterData()->ID];
        if (group.Count++ == 0)
            group.Character = enemy;
    }
    return groups.Values();
}

void NodePopupEnemiesController::Init(List<EnemyConfig> enemies)
{
    _enemies = std::move(enemies);
    ScrollView->SetDelegate(this);
    ScrollView->SetDirty();
}

std::string NodePopupEnemiesController::GetCellPath(int)
{
    return ConstantsManager::CM::ENEMY_CELL_WIDGET_TEMPLATE;
}

void NodePopupEnemiesController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    cell->GetComponent<ItemCellWidgetController>()->Init(_enemies[index]);
}

}  // namespace UI
