#pragma once

#include "progression/chests/treasure_config.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

class AbilityCardView;
class CharacterCard;
class TreasureSummaryWidgetController;

/// Lists all the rewards of one opening, and waits for the player to go on.
class TreasureSummaryController : public WindowController, public IScrollViewDelegate {
public:
    using TreasureConfig = ::TreasureConfig;

    static void Describe(base::Type<TreasureSummaryController>& type);

    /// `onContinue` runs exactly once, even when the window is swept away.
    void Init(List<Ptr<TreasureConfig>> droplist, Action onContinue);
    void OnClickContinue();

    int CellCount() override { return _treasures.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void SetHeroCell(const TreasureConfig& reward, const Ref<CharacterCard>& card);
    void SetCardCell(const TreasureConfig& reward, const Ref<AbilityCardView>& view);
    void SetItemCell(const Ptr<TreasureConfig>& reward, const Ref<TreasureSummaryWidgetController>& widget);
    /// A drag that ends over a card must not open its popup.
    void OnDragging(bool dragging);
    void Continue();

    Ref<engine::Text> _Title;
    Ref<ScrollView> _ScrollView;
    Action _onContinue;
    List<Ptr<TreasureConfig>> _treasures;
    List<Ref<AbilityCardView>> _cardViews;
    List<Ref<TreasureSummaryWidgetController>> _widgets;
    List<Ref<CharacterCard>> _heroCards;
};

}  // namespace UI

using UI::TreasureSummaryController;
