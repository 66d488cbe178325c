/*
 * Adds no page of its own: the layout step just reports ready at once, if a callback was given.
 */
#include "ui/screens/campaign/quests/achievements_hud_controller.h"

#include "base/type.h"

namespace UI {

void AchievementsHudController::Describe(base::Type<AchievementsHudController>& type)
{
    type.Base<BookHudBaseController>().Method("OnBack", &AchievementsHudController::OnBack);
}

void AchievementsHudController::SetUpBookLayout(std::function<void()> onReady)
{
    if (onReady)
        onReady();
}

}  // namespace UI
