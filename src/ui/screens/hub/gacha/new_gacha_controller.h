#pragma once

#include "ui/framework/windows/window_controller.h"

struct MainModeConfig;

namespace UI {

/// The gacha, which is shown over the hub's well.
class NewGachaController : public WindowController {
public:
    void Init(const Ptr<MainModeConfig>& config);
    /// Calls back once its widgets have left.
    void Hide(const Action& onHidden);
};

}  // namespace UI

using UI::NewGachaController;
