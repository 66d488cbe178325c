#pragma once

#include "client/data/tables/progress/achievement_data.h"
#include "engine/scene/singleton.h"

/// Mirrors the game's achievements in those of the platform.
class AchievementsManager : public Singleton<AchievementsManager> {
public:
    /// `progress` is in percent.
    void UpdateAchievement(const Ptr<AchievementData>& data, float progress);
};
