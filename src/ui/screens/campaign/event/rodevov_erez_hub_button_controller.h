#pragma once

#include "engine/scene/component.h"

namespace UI {

class TimerWidgetController;

/// On the hub's button of Zudazov Ariv: a glow while the event runs, otherwise the time until the next one.
class RodevovErezHubButtonController : public Component {
public:
    static void Describe(base::Type<RodevovErezHubButtonController>& type);

    void Refresh();
    void OnClickTimer();
    void OnLockedStateChanged() { Refresh(); }

    Ref<SceneObject> LockedGroup;
    Ref<SceneObject> TimerGroup;
    Ref<TimerWidgetController> EventStartTimer;
    Ref<SceneObject> FXObject;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace UI

using UI::RodevovErezHubButtonController;
