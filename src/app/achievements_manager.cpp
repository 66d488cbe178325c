/*
 * Reports progress to the platform's game services and loads the achievements from there, with a
 * routine that holds the caller's callback until OnLoadAchievements has stored the list.
 */
#include "app/achievements_manager.h"

#include "base/keep.h"

namespace GameServices = platform::GameServices;

void AchievementsManager::UpdateAchievement(const Ptr<AchievementData>& data, float progress)
{
    if (data && !data->GooglePlayRef.empty())
        GameServices::ReportProgress(data->GooglePlayRef, progress);
}

void AchievementsManager::LoadAchievements(std::function<void()> cb)
{
    // Otherwise the flag of an earlier load would release the new routine before its list arrives.
    achievementsloaded = false;
    if (!GameServices::IsAuthenticated())
        return;
    StartRoutine(WaitForAchievements(std::move(cb)));
    GameServices::LoadAchievements(Keep(this, &AchievementsManager::OnLoadAchievements));
}

void AchievementsManager::OnLoadAchievements(std::vector<GameServices::Achievement> list)
{
    achievements = std::move(list);
    achievementsloaded = true;
}

Routine AchievementsManager::WaitForAchievements(std::function<void()> cb)
{
    co_await Until([this] { return achievementsloaded; });
    cb();
}
