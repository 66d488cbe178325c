/*
 * Maps the wire names "id" and "items" to the struct fields that a push's payload is read into.
 */
#include "client/achievement_received.h"

#include "base/type.h"

namespace QEL::Client {

void AchievementReceived::Describe(base::Type<AchievementReceived>& type)
{
    type.Field("id", &AchievementReceived::Id);
}

void AchievementsWrapper::Describe(base::Type<AchievementsWrapper>& type)
{
    type.Field("items", &AchievementsWrapper::Achievements);
}

}  // namespace QEL::Client
