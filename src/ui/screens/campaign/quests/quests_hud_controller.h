#pragma once

#include "client/data/model/progress/quest.h"
#include "client/services/achievement_service.h"
#include "ui/screens/heroes/spellbook/book_hud_base_controller.h"

class BookAchievementsLayoutController;

namespace UI {

class ButtonBaseController;

/// Fetches the player's quests and story missions, and chooses which of them the book's page lists.
class QuestsHudController : public BookHudBaseController {
public:
    static void Describe(base::Type<QuestsHudController>& type);

    /// Takes the name of a `QuestType`.
    void OnPressFilter(std::string type);
    void OnPressStory();
    void OnBack() { ReturnToPreviousMode(); }
    /// A player who is not signed in to the platform is asked to, and has to press again.
    void ShowSocialAchievements();

    void FilterQuests(QuestType type);
    void RefreshQuests();
    void QuestClaimed(const Ptr<Achievement>& claimed);

    Ref<ButtonBaseController> DailyButton;
    Ref<ButtonBaseController> StoryButton;
    Ref<SceneObject> SocialAchievementsButton;

protected:
    void SetUpBookLayout(std::function<void()> onReady) override;
    void OnDestroyed() override;

private:
    using Answer = Ptr<QEL::Client::Service::AchievementsQuestsResponse>;

    /// False when the fetch failed.
    bool TakeAnswer(const Ptr<ResponseError>& error, const Answer& answer);
    void CreatePage();
    void ShowCurrentTab();
    void SelectTab(bool daily);

    /// Empty when the first fetch failed.
    Ref<BookAchievementsLayoutController> _layoutController;
    List<Ptr<Quest>> _questList;
    List<Ptr<Achievement>> _achievementList;
    bool _isDaily = true;
};

}  // namespace UI

using UI::QuestsHudController;
