/*
 * Serves as the delegate of its own scroll view, answering for the number, template and content of
 * cells out of one stored list.
 */
#pragma once

#include "client/data/i_consumable.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace UI {

/// The rewards of the quest that is selected.
class AchievementsScrollViewController : public Component, public IScrollViewDelegate {
public:
    static void Describe(base::Type<AchievementsScrollViewController>& type);

    void Init(List<Ptr<IConsumable>> rewards);

    int CellCount() override { return _rewards.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

private:
    // The delegate is set once at creation, so Init only has to swap the rewards.
    void OnCreated() override { _ScrollView->SetDelegate(this); }

    Ref<ScrollView> _ScrollView;
    List<Ptr<IConsumable>> _rewards;
};

}  // namespace UI

using UI::AchievementsScrollViewController;
