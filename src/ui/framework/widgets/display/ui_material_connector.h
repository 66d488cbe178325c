#pragma once

#include "ui/framework/widgets/display/ui_material_controller.h"

/// Puts a part that was added later under the `UIMaterialController` above it.
class UIMaterialConnector : public Component {
public:
    /// Call it again after moving the part under another controller.
    void RegisterSelf();
    void UnRegisterSelf();

private:
    void OnStarted() override;
    void OnEnabled() override { AskForUpdate(); }
    void OnDisabled() override { AskForUpdate(); }
    void OnDestroyed() override { UnRegisterSelf(); }

    void AskForUpdate();

    UIMaterialController::Graphics _canvasRenderers;
    Ref<UIMaterialController> _controller;
};
