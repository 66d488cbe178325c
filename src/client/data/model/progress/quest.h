#pragma once

#include <string>

#include "base/describe.h"

namespace QEL::Client::Gamedata {
struct AchievementData;
}

namespace QEL::Client::Model {

/// How far the player is with an achievement or a quest's task.
struct Achievement {
    static void Describe(base::Type<Achievement>& type);

    Ptr<Gamedata::AchievementData> GetAchievementData() const;

    std::string ID;
    bool Completed = false;
    int Progress = 0;
    int Total = 0;
    bool Claimed = false;
};

enum class QuestType { DAILY, WEEKLY };
DESCRIBE_ENUM(QuestType, DAILY, WEEKLY);

/// The tasks of one day or week.
struct Quest {
    static void Describe(base::Type<Quest>& type);

    QuestType Type = QuestType::DAILY;
    int64_t ExpiresAt = 0;
    List<Ptr<Achievement>> Achievements;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::Achievement;
using QEL::Client::Model::Quest;
using QEL::Client::Model::QuestType;
