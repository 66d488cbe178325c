/*
 * Fetches the player's achievements and quests, claims finished ones, and turns each fetched
 * answer into platform progress and quest badges. A fetch passes through `ClearBadges` and
 * `ApplyProgress` on its way to the caller's callback, and the badges are built anew from the
 * answer.
 */
#include "client/services/achievement_service.h"

#include "app/achievements_manager.h"
#include "base/type.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/achievement_data.h"
#include "client/services/service.h"
#include "ui/framework/badges/notifications_manager.h"

namespace QEL::Client::Service {
namespace {

struct ClaimAchievementRequest {
    static void Describe(base::Type<ClaimAchievementRequest>& type)
    {
        type.Field("a_id", &ClaimAchievementRequest::Id);
    }

    std::string Id;
};

float PercentDone(const Achievement& achievement)
{
    // A completed achievement is at 100 whatever its counters say.
    if (achievement.Completed)
        return 100;
    // The cast keeps the fraction: 3 of 8 gives 37.5, where whole numbers would give 0. A total of
    // 0 gives 0 instead of a division by zero.
    return achievement.Total == 0 ? 0 : static_cast<float>(achievement.Progress) / achievement.Total * 100;
}

void ClearBadges()
{
    for (const auto type : {NotificationType::QUESTS, NotificationType::DAILY_QUESTS, NotificationType::STORY_QUESTS})
        NotificationsManager::Instance()->RemoveAllNotifications(type);
}

void ApplyProgress(const Ptr<AchievementsQuestsResponse>& answer)
{
    for (const auto& achievement : answer->Achievements) {
        if (const auto row = achievement->GetAchievementData())
            AchievementsManager::Instance()->UpdateAchievement(row, PercentDone(*achievement));
    }
    const auto table = Tables()->Achievements;
    AchievementService::UpdateAchievementNotifications(table->GetDisplayAchievements(answer->Achievements));
    for (const auto& quest : answer->Quests) {
        if (quest->Type == QuestType::DAILY)
            AchievementService::UpdateAchievementNotifications(
                table->GetDisplayDailyQuests(quest, answer->Achievements));
    }
}

}  // namespace

void AchievementsQuestsResponse::Describe(base::Type<AchievementsQuestsResponse>& type)
{
    type.Field("achievements", &AchievementsQuestsResponse::Achievements)
        .Field("quests", &AchievementsQuestsResponse::Quests);
}

void AchievementService::UpdateAchievementNotifications(const List<Ptr<Achievement>>& achievements)
{
    const auto badges = NotificationsManager::Instance();
    for (const auto& achievement : achievements) {
        const auto row = achievement->GetAchievementData();
        // The row is needed below for its reset frequency, so an achievement that the tables do
        // not know gets no badge.
        if (!achievement->Completed || !row)
            continue;
        const bool isDaily = row->ResetFreq == "DAILY";
        // Each completed achievement is stored twice, under `QUESTS` and under one of the two
        // narrower types. Any reset frequency but "DAILY" counts as a story quest. A further type
        // used here must also be added to `ClearBadges`, or its badges would outlive the next
        // fetch.
        badges->StoreNewNotification(NotificationType::QUESTS, achievement->ID);
        badges->StoreNewNotification(
            isDaily ? NotificationType::DAILY_QUESTS : NotificationType::STORY_QUESTS, achievement->ID);
    }
}

void AchievementService::GetAchievements(Completion<Ptr<AchievementsQuestsResponse>> done)
{
    // The old badges must go before `ApplyProgress` stores new ones; the other way round, the
    // fresh ones would be wiped.
    At("/achievements")->Get(After(ClearBadges, After<AchievementsQuestsResponse>(ApplyProgress, done)));
}

void AchievementService::ClaimAchievement(const Ptr<Achievement>& achievement, Completion<> done)
{
    At("/achievements/claim")->Body(ClaimAchievementRequest{achievement->ID})->Post(done);
}

}  // namespace QEL::Client::Service
