#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The window of the title screen.
class TitleScreenController : public Component {
public:
    /// Log in by itself when the window refreshes.
    static inline bool autoLogin = false;
};

}  // namespace UI
