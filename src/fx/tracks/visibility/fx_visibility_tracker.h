#pragma once

#include "engine/render/renderer.h"

/// Shows the renderers of its object only while another renderer is shown.
class FXVisibilityTracker : public Component {
public:
    static void Describe(base::Type<FXVisibilityTracker>& type);

    Ref<engine::Renderer> masterRenderer;
    Ref<engine::Renderer> renderer;
    List<Ref<engine::Renderer>> childRenderers;

protected:
    void Tick() override;

    /// The nearest ancestor that is a figure, if there is one.
    static Ref<SceneObject> FindFigure(const Ref<SceneObject>& object);
    static Ref<SceneObject> FindMainMesh(const Ref<SceneObject>& figure);
    /// Has everything on and below this object follow the renderer of `master`.
    void Follow(const Ref<SceneObject>& master);
};
