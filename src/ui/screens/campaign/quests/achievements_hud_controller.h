#pragma once

#include "ui/screens/heroes/spellbook/book_hud_base_controller.h"

namespace UI {

/// Shows the book with nothing on its pages, and the way back.
class AchievementsHudController : public BookHudBaseController {
public:
    static void Describe(base::Type<AchievementsHudController>& type);

    void OnBack() { ReturnToPreviousMode(); }

protected:
    void SetUpBookLayout(std::function<void()> onReady) override;
};

}  // namespace UI

using UI::AchievementsHudController;
