#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The icon of one family of effects, on a card.
class StatusIconController : public Component {
public:
    static void Describe(base::Type<StatusIconController>& type);

    /// An empty id shows none.
    void Init(const std::string& familyID);

    Ref<SceneObject> IconImageContainer;
    Ref<SceneObject> IconBackground;

private:
    Ref<SceneObject> _iconObj;
};

}  // namespace UI
