#include "app/achievements_manager.h"

#include "base/not_built.h"

void AchievementsManager::UpdateAchievement(const Ptr<AchievementData>&, float)
{
    NOT_BUILT();
}
