#pragma once

#include "ui/framework/windows/window_controller.h"

namespace UI {

/// Celebrates the player's arrival in a higher league.
class PVPLeagueLevelUpController : public WindowController {
public:
    void Init(Action callback);
};

}  // namespace UI
