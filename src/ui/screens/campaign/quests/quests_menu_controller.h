#pragma once

#include "ui/framework/windows/window_controller.h"

namespace UI {

/// The menu of the book of records, which leads to the quests and the achievements.
class QuestsMenuController : public WindowController {
public:
    static void Describe(base::Type<QuestsMenuController>& type);

    void OpenQuests();
    void OpenAchievements();
    /// The book has no codex.
    void OpenCodex() {}
    void SetBookMode(const std::string& hudPrefab);
};

}  // namespace UI

using UI::QuestsMenuController;
