#pragma once

#include "progression/chests/treasure_config.h"
#include "ui/battle/cards/ability_base.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace UI {

class AbilityCardView;
class CharacterCard;
class TreasureSummaryWidgetController;

/// The delegate of a list that shows rewards, each as the card of its kind.
class RewardCardList : public base::Object, public IScrollViewDelegate {
public:
    /// Takes the list over for as long as the result is kept. The mode is that of abilities and companions.
    static Ptr<RewardCardList> Fill(const Ref<ScrollView>& list, List<Ptr<TreasureConfig>> rewards, CardMode mode);

    int CellCount() override { return _rewards.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

private:
    void SetHeroCell(const TreasureConfig& reward, const Ref<CharacterCard>& card);
    void SetCardCell(const TreasureConfig& reward, const Ref<AbilityCardView>& view);
    void SetItemCell(const Ptr<TreasureConfig>& reward, const Ref<TreasureSummaryWidgetController>& widget);
    /// A drag that ends over a card must not open its popup.
    void OnDragging(bool dragging);

    List<Ptr<TreasureConfig>> _rewards;
    CardMode _mode = CardMode::BATTLE;
    List<Ref<AbilityCardView>> _cardViews;
    List<Ref<TreasureSummaryWidgetController>> _widgets;
    List<Ref<CharacterCard>> _heroCards;
};

}  // namespace UI
