#pragma once

#include "client/data/model/progress/quest.h"
#include "client/response_error.h"

namespace QEL::Client::Service {

/// How far the player is with every achievement and quest.
struct AchievementsQuestsResponse {
    static void Describe(base::Type<AchievementsQuestsResponse>& type);

    List<Ptr<Achievement>> Achievements;
    List<Ptr<Quest>> Quests;
};

/// Achievements and quests.
class AchievementService {
public:
    /// Adds the badges of those that are completed.
    static void UpdateAchievementNotifications(const List<Ptr<Achievement>>& achievements);

    /// Also renews the quest book's badges, and tells the platform's achievements of the progress.
    void GetAchievements(Completion<Ptr<AchievementsQuestsResponse>> done);
    void ClaimAchievement(const Ptr<Achievement>& achievement, Completion<> done);
};

}  // namespace QEL::Client::Service

using QEL::Client::Service::AchievementsQuestsResponse;
