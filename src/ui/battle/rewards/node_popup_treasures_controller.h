#pragma once

#include "client/data/i_consumable.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace UI {

/// A shelf of small reward cells: what a battle may give, or what a new level gave.
class NodePopupTreasuresController : public Component, public IScrollViewDelegate {
public:
    struct TreasureConfig {
        int Count = 0;
        Ptr<IConsumable> Treasure;
        bool Obtained = false;
    };

    static void Describe(base::Type<NodePopupTreasuresController>& type);

    void Init(List<TreasureConfig> treasures, bool showQuantity);

    int CellCount() override { return _treasures.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<::ScrollView> ScrollView;

private:
    List<TreasureConfig> _treasures;
    bool _showQuantity = false;
};

}  // namespace UI

using UI::NodePopupTreasuresController;
