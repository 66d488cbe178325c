#pragma once

#include "client/data/tables/progress/achievement_data.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

/// Lists an achievement's rewards as plain text. No screen opens it.
class AchievementsUnlockedPopupController : public WindowController {
public:
    static void Describe(base::Type<AchievementsUnlockedPopupController>& type);

    void Init(const Ptr<AchievementData>& data);
    /// Leads nowhere.
    void OpenAchievements() {}

    Ref<engine::Text> Title;
    Ref<engine::Text> Progress;
    Ref<engine::Text> Percentage;
    Ref<engine::Text> Body;
    Ref<SceneObject> ProgressBar;
};

}  // namespace UI

using UI::AchievementsUnlockedPopupController;
