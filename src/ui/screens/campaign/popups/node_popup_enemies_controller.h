#pragma once

#include "engine/scene/component.h"
#include "ui/battle/enemy_config.h"
#include "ui/framework/widgets/scrolling/i_scroll_view_delegate.h"

namespace QEL::Stavik::UI {
class ScrollView;
}

namespace UI {

/// Lists the enemies of a battle, each kind once with its count.
class NodePopupEnemiesController : public Component, public IScrollViewDelegate {
public:
    static void Describe(base::Type<NodePopupEnemiesController>& type);

    /// In the order in which each kind first appears. Empty entries are skipped.
    static List<EnemyConfig> Group(const List<Ptr<Character>>& enemies);

    void Init(List<EnemyConfig> enemies);

    int CellCount() override { return _enemies.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<QEL::Stavik::UI::ScrollView> ScrollView;

private:
    List<EnemyConfig> _enemies;
};

}  // namespace UI
