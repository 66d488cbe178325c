#pragma once

#include "engine/scene/component.h"
#include "ui/framework/windows/alert.h"

#include <optional>

namespace engine {
class Button;
class Text;
}

namespace UI {

/// A button of the hub that stays locked until the team has reached its feature's level.
class HubButtonController : public Component {
public:
    static void Describe(base::Type<HubButtonController>& type);

    /// A level of 0 is not shown. The other components of the object hear "OnLockedStateChanged".
    void SetLocked(bool locked, int level, std::optional<Alert::Config> alertConfig);
    void OnClickLocked();

    Ref<SceneObject> LockGroup;
    Ref<engine::Text> LockText;
    /// The feature's id, such as "GEM_CRAFT".
    std::string Name;
    Ref<SceneObject> NotifierBadge;

private:
    Ref<engine::Button> Button();

    Ref<engine::Button> _button;
    std::optional<Alert::Config> _alertConfig;
};

}  // namespace UI

using UI::HubButtonController;
