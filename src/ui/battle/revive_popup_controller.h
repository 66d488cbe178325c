#pragma once

#include "ui/framework/windows/window_controller.h"

namespace UI {

/// Offers to bring the fallen lead back for a potion.
class RevivePopupController : public WindowController {
public:
    void Init(std::function<void()> onGiveUp, std::function<void()> onRevived);
};

}  // namespace UI
