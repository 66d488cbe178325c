#pragma once

#include "engine/scene/component.h"

namespace engine {

class Toggle;

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Component {
public:
    static void Describe(base::Type<ToggleGroup>& type);

    void SwitchOffAllBut(const Ref<Toggle>& chosen);

    /// Whether a click on the chosen toggle leaves none chosen.
    bool AllowSwitchOff = false;
};

}  // namespace engine
