#pragma once

#include "client/data/tables/progress/achievement_data.h"
#include "engine/scene/singleton.h"
#include "platform/services/game_services.h"

/// Mirrors the game's achievements in those of the platform.
class AchievementsManager : public Singleton<AchievementsManager> {
public:
    /// `progress` is in percent. A row without a counterpart on the platform is passed over.
    void UpdateAchievement(const Ptr<AchievementData>& data, float progress);
    /// Does nothing, and does not call back, unless the player is signed in to the platform.
    void LoadAchievements(std::function<void()> cb);

private:
    void OnLoadAchievements(std::vector<platform::GameServices::Achievement> list);
    Routine WaitForAchievements(std::function<void()> cb);

    std::vector<platform::GameServices::Achievement> achievements;
    bool achievementsloaded = false;
};
