#pragma once

#include "client/data/model/progress/quest.h"
#include "client/data/tables/progress/achievement_data.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/screens/heroes/spellbook/book_layout_base_controller.h"

namespace engine {
class Text;
}

namespace UI {
class AchievementsScrollViewController;
class ButtonBaseController;
class FXUIOriginController;
class QuestCellController;
class QuestsHudController;
class TimerWidgetController;
}

/// The quests' two pages: the list on the left, and on the right the selected one with its go or claim button.
class BookAchievementsLayoutController : public BookLayoutBaseController, public IScrollViewDelegate {
public:
    static void Describe(base::Type<BookAchievementsLayoutController>& type);

    void Init(const Ref<UI::QuestsHudController>& hudController, std::string cellPath);
    /// `type` is the text id of the list's title. Story missions have no quest.
    void Display(const List<Ptr<Achievement>>& dataList, std::string_view type, const Ptr<Quest>& quest);
    void SetTypeHeaders(std::string_view type);
    void ShowDetails(const Ptr<Achievement>& achievement);
    /// Claims a completed entry, and leads to where any other can be done.
    void OnPressGo();

    int CellCount() override { return _dataList.Count(); }
    std::string GetCellPath(int) override { return _cellPath; }
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<::ScrollView> ScrollView;
    List<Ref<engine::Text>> TypeHeaders;
    Ref<engine::Text> Title;
    Ref<engine::Text> Description;
    Ref<engine::Text> Progress;
    Ref<engine::Text> Quote;
    Ref<UI::AchievementsScrollViewController> RewardsScrollView;
    Ref<UI::ButtonBaseController> GoButton;
    Ref<engine::Text> ButtonLabel;
    Ref<SceneObject> ButtonGoBackground;
    Ref<SceneObject> ButtonClaimBackground;
    Ref<UI::TimerWidgetController> DailyTimerWidget;
    Ref<UI::FXUIOriginController> FXOrigin;
    List<Ref<SceneObject>> HideWhenNoQuests;
    List<Ref<SceneObject>> ShowWhenNoQuests;

private:
    void ShowAction(bool completed);
    void EnableAction(bool enabled);
    void GoToGoal() const;
    void GoToNode() const;
    void Claim(const Ptr<Achievement>& entry);
    void PayOut(const Ptr<Achievement>& entry, int levelBefore) const;

    Ref<UI::QuestsHudController> _hudController;
    std::string _cellPath;
    List<Ptr<Achievement>> _dataList;
    Ptr<AchievementData> _selected;
    Ptr<Achievement> _selectedAchievement;
    Ptr<Quest> _quest;
    List<Ref<UI::QuestCellController>> _cellControllers;
};
