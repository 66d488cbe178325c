#pragma once

#include "engine/scene/component.h"

/// Marks a prop that an effect has put into the scene.
class FXProp : public Component {
public:
    static void Describe(base::Type<FXProp>& type);

    /// Empty for one that only `FXPropManager::ClearPool` removes.
    std::string propId;
};
