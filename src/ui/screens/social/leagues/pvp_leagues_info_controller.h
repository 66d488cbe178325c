#pragma once

#include "ui/framework/windows/window_controller.h"

namespace UI {

/// The list of all leagues.
class PVPLeaguesInfoController : public WindowController {
public:
    void Init(bool demoted, Action callback);
};

}  // namespace UI
