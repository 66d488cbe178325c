#pragma once

#include "engine/render/image_effect.h"

/// Passes its camera's picture through a material.
class CamScript : public engine::ImageEffect {
public:
    static void Describe(base::Type<CamScript>& type);

    void OnRenderImage(
        const Ptr<engine::RenderTexture>& source, const Ptr<engine::RenderTexture>& destination) override;

    Ptr<engine::Material> mat;
};
