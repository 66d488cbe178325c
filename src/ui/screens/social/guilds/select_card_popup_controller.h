/*
 * Declares a popup window that is also a scroll view delegate, so one object takes the clicks,
 * receives picks of heroes and cards by id, and answers for the number, template path and content
 * of the cells. The list of cards it holds decides how many cells there are.
 */
#pragma once

#include "client/data/model/heroes/i_card.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

class SelectCardHeroButtonController;

/// Asks the guild for copies of one card: the player's companions, or one hero's cards, that are common enough.
class SelectCardPopupController : public WindowController, public IScrollViewDelegate {
public:
    static void Describe(base::Type<SelectCardPopupController>& type);

    void OnClickCompanions();
    void OnClickLeft();
    void OnClickRight();
    void SelectHero(const std::string& id);
    void SelectCard(const std::string& id);

    int CellCount() override { return _cardList.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<ButtonBaseController> CompanionButton;
    Ref<SceneObject> HeroButtonContainer;
    Ref<ScrollView> CardScrollView;
    Ref<ButtonBaseController> LeftButton;
    Ref<ButtonBaseController> RightButton;

private:
    void OnStarted() override;
    void Tick() override;

    void ShowCards(List<Ptr<ICard>> cards, ButtonState companionTab);

    List<Ref<SelectCardHeroButtonController>> _heroButtons;
    // `CellCount` reports the size of this list afresh at each call: 12 cards give 12 cells, and
    // an empty list gives none.
    List<Ptr<ICard>> _cardList;
};

}  // namespace UI

using UI::SelectCardPopupController;
