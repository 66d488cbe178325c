#pragma once

#include "engine/render/camera.h"

/// Slides the main camera sideways with a dragging finger, and lets it glide to a stop.
class CameraScroller : public Component {
public:
    static void Describe(base::Type<CameraScroller>& type);

    /// Units a second.
    float delta_x = 0;
    Ref<engine::Camera> c;

protected:
    void Tick() override;
};
