#pragma once

#include "engine/scene/component.h"

namespace UI {

/// Lets a clip's event broadcast a game event.
class UIAnimEventController : public Component {
public:
    static void Describe(base::Type<UIAnimEventController>& type);

    void TriggerEvent();

    std::string EventString;
};

}  // namespace UI
