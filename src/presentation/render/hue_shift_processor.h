#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/decoration.h"

/// Turns the "_Hue", "_Saturation" and "_Value" of its renderer's materials into the colour matrix that shaders take.
/// The materials are the shared ones, so everything that wears them changes.
class HueShiftProcessor : public Component, public engine::IDecoration {
public:
    static void SetHueShiftForMaterial(const Ptr<engine::Material>& material);

protected:
    void OnStarted() override;
};
