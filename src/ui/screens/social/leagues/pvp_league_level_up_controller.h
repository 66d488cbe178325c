#pragma once

#include "ui/framework/windows/window_controller.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class UnlocksScrollviewController;

/// Welcomes the player to a higher league, and shows whom it unlocks.
class PVPLeagueLevelUpController : public WindowController {
public:
    static void Describe(base::Type<PVPLeagueLevelUpController>& type);

    void Init(Action onClose);
    void Close();

    Ref<engine::Text> LeagueText;
    Ref<engine::Image> LeagueIcon;
    Ref<UnlocksScrollviewController> UnlocksScrollView;

private:
    Action _onClose;
};

}  // namespace UI
