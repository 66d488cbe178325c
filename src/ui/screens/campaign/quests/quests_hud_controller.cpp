/*
 * Loads quests and achievements from the server and shows them in the book, either as quest tasks
 * or as story missions. The first answer creates the page; before that the tab methods return
 * without doing anything, because there is no layout to fill. Later answers, prompted by the quest
 * event, only replace the two stored lists and redraw the current tab. A claim is handled locally,
 * without another request.
 */
#include "ui/screens/campaign/quests/quests_hud_controller.h"

#include "app/login/authentication_manager.h"
#include "app/modes/book_mode_controller.h"
#include "base/keep.h"
#include "base/log.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/achievement_data.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "platform/services/game_services.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/screens/campaign/quests/book_achievements_layout_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void QuestsHudController::Describe(base::Type<QuestsHudController>& type)
{
    using Self = QuestsHudController;
    type.Base<BookHudBaseController>()
        .Field("DailyButton", &Self::DailyButton)
        .Field("StoryButton", &Self::StoryButton)
        .OptionalField("SocialAchievementsButton", &Self::SocialAchievementsButton)
        .Method("OnPressFilter", &Self::OnPressFilter)
        .Method("OnPressStory", &Self::OnPressStory)
        .Method("OnBack", &Self::OnBack)
        .Method("ShowSocialAchievements", &Self::ShowSocialAchievements);
}

void QuestsHudController::SetUpBookLayout(std::function<void()> onReady)
{
    if (SocialAchievementsButton)
        SocialAchievementsButton->SetActive(true);
    ClientManager::Instance()->AchievementService()->GetAchievements(
        WhileAlive(this, [this, onReady](Ptr<ResponseError> error, Answer answer) {
            if (TakeAnswer(error, answer))
                CreatePage();
            // The callback runs after a failed request too, so whoever waits for the layout is not
            // held up; the book then just has no page.
            if (onReady)
                onReady();
        }));
    // OnDestroyed removes this listener with the same event, object and method, so the two calls
    // must be changed together.
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::QUEST_RECEIVED, this, &QuestsHudController::RefreshQuests);
}

void QuestsHudController::OnDestroyed()
{
    GameEventsManager::Instance()->UnregisterListener(
        GameEventsConstants::QUEST_RECEIVED, this, &QuestsHudController::RefreshQuests);
}

bool QuestsHudController::TakeAnswer(const Ptr<ResponseError>& error, const Answer& answer)
{
    // A failed answer leaves the lists from the last good one untouched.
    if (error || !answer) {
        base::LogError("Error getting quests");
        return false;
    }
    _questList = answer->Quests;
    _achievementList = answer->Achievements;
    return true;
}

void QuestsHudController::CreatePage()
{
    const Ref<SceneObject> page = UIManager::LoadPrefab(CM::QUEST_BOOK_LAYOUT_TEMPLATE);
    // The layout is attached and initialised before FilterQuests, which needs _layoutController
    // and makes the page draw its first list.
    _bookController->SetUpLayout(page);
    _layoutController = page->GetComponent<BookAchievementsLayoutController>();
    _layoutController->Init(this, CM::QUEST_CELL_TEMPLATE);
    FilterQuests(QuestType::DAILY);
}

void QuestsHudController::OnPressFilter(std::string type)
{
    // The button passes its type as text, which is compared with the enum names. Text that matches
    // neither is logged and the view stays as it is.
    for (const QuestType known : {QuestType::DAILY, QuestType::WEEKLY}) {
        if (EnumName(known) == type)
            return FilterQuests(known);
    }
    base::LogError("Unknown type: {}", type);
}

void QuestsHudController::FilterQuests(QuestType type)
{
    if (!_layoutController)
        return;
    const Ptr<Quest> quest = _questList.Find([type](const Ptr<Quest>& other) { return other->Type == type; });
    // Without a quest of this type the current list and tab selection remain.
    if (!quest)
        return base::LogError("Unhandled quest type");

    List<Ptr<Achievement>> tasks = Tables()->Achievements->GetDisplayDailyQuests(quest, _achievementList);
    // Cells and details read title and rewards from this data without checking it, so tasks that
    // lack it must go before Display.
    tasks.RemoveAll([](const Ptr<Achievement>& task) { return !task->GetAchievementData(); });
    _layoutController->Display(tasks, "ID_3_1_DAILY_HEADER", quest);
    SelectTab(true);
}

void QuestsHudController::OnPressStory()
{
    if (!_layoutController)
        return;
    // The null quest tells the page to hide its timer.
    _layoutController->Display(
        Tables()->Achievements->GetDisplayAchievements(_achievementList), "ID_3_1_5_MISSIONS_HEADER", nullptr);
    SelectTab(false);
}

void QuestsHudController::SelectTab(bool daily)
{
    // The choice is remembered so that ShowCurrentTab can rebuild the same tab after a refresh or
    // a claim.
    _isDaily = daily;
    DailyButton->SetState(daily ? ButtonState::SELECTED : ButtonState::IDLE);
    StoryButton->SetState(daily ? ButtonState::IDLE : ButtonState::SELECTED);
}

void QuestsHudController::ShowCurrentTab()
{
    if (_isDaily)
        FilterQuests(QuestType::DAILY);
    else
        OnPressStory();
}

void QuestsHudController::RefreshQuests()
{
    // If the event comes before the page exists, there is nothing to redraw.
    if (!_layoutController)
        return;
    ClientManager::Instance()->AchievementService()->GetAchievements(
        BusyUntil(this, [this](Ptr<ResponseError> error, Answer answer) {
            if (TakeAnswer(error, answer) && IsAlive())
                ShowCurrentTab();
        }));
}

void QuestsHudController::QuestClaimed(const Ptr<Achievement>& claimed)
{
    // The record is found by ID, so the stored one is marked even if the claimed entry is a
    // different object. This has to happen before the redraw, which builds its entries from
    // _achievementList.
    if (const auto record = _achievementList.Find([&](const auto& other) { return other->ID == claimed->ID; }))
        record->Claimed = true;
    ShowCurrentTab();
}

void QuestsHudController::ShowSocialAchievements()
{
    // A player who is not signed in only gets the sign-in here. Its result is ignored, so the
    // achievements open on a later press.
    if (platform::GameServices::IsAuthenticated())
        platform::GameServices::ShowAchievements();
    else
        AuthenticationManager::Instance()->Authenticate([](bool) {}, false);
}

}  // namespace UI
