#pragma once

#include "engine/render/renderer.h"

/// The props that a figure carries, which effects may hide. It holds them to that state on every frame.
class FXPropController : public Component {
public:
    struct FXPropState {
        static void Describe(base::Type<FXPropState>& type);

        Ref<SceneObject> propTransform;
        bool propEnable = true;
        Ref<engine::Renderer> RendererMain;
    };

    static void Describe(base::Type<FXPropController>& type);

    /// Shows every prop again.
    void RestorePropStates();

    List<FXPropState> propList;

protected:
    void Tick() override;
};
