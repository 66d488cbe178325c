#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// The recording indicator of the top bar and of the battle's options.
class ReplayKitGroupController : public Component {
public:
    static void Describe(base::Type<ReplayKitGroupController>& type);

    void Toggle(bool on);
    void Refresh();

    Ref<SceneObject> GroupObject;
    /// Lit while the capture overlay is open.
    Ref<SceneObject> GlowObject;
    Ref<engine::Text> RecordText;

protected:
    void OnCreated() override { Refresh(); }
    void OnEnabled() override;
    void OnDisabled() override;
};
