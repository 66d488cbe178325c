#pragma once

#include "engine/render/camera.h"

namespace engine {

/// The switch for all the flares that a camera sees. Once bound, the game camera no longer draws flares itself: the
/// flare camera draws them on top of its picture, where the game camera sees their sources, while the batch is active
/// and enabled. An unbound batch only switches the flares of the camera on or above its object, and a camera without
/// one sees them always.
class LensFlareBatch : public Component {
public:
    static void Describe(base::Type<LensFlareBatch>& type);

    /// The batch that draws with this camera, or that this camera gives its view to; null for neither.
    static Ref<LensFlareBatch> DrawingWith(const Camera& flareCamera);
    static Ref<LensFlareBatch> BoundTo(const Camera& gameCamera);

    /// Lets the flare camera draw into the game camera's picture, right after it.
    void ForceRefresh();
    bool IsBound() const { return GameCamera && FlareCamera; }

    Ref<Camera> GameCamera;
    Ref<Camera> FlareCamera;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace engine
