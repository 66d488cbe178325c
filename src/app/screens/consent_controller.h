#pragma once

#include "engine/scene/component.h"

namespace UI {

/// Asks the player to agree to the use of their data.
class ConsentController : public Component {
public:
    void SetUp(std::function<void()> onAccept);
};

}  // namespace UI
