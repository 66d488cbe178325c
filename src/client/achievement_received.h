#pragma once

#include "base/describe.h"

#include <string>

namespace QEL::Client {

/// An achievement or quest that the player has just completed.
struct AchievementReceived {
    static void Describe(base::Type<AchievementReceived>& type);

    std::string Id;
};

/// The payload of the push "achievementReceived".
struct AchievementsWrapper {
    static void Describe(base::Type<AchievementsWrapper>& type);

    List<AchievementReceived> Achievements;
};

}  // namespace QEL::Client
