#pragma once

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

/// Works on the picture of the camera on the same object, for as long as it is enabled.
class ImageEffect : public Component {
public:
    /// Runs before the camera gathers its draws; it may render other cameras.
    virtual void OnPreRender() {}
    /// Must cover the destination, which is never the source.
    virtual void OnRenderImage(const Ptr<RenderTexture>& source, const Ptr<RenderTexture>& destination) = 0;

    /// Makes what the effect needs, and says whether it can run.
    virtual bool CheckResources() { return CheckSupport(); }

protected:
    /// Starts a check. Render textures exist wherever the game runs, so only a shader can fail it.
    bool CheckSupport();
    /// `existing` when it has that shader, else a new material. A missing or unusable shader fails the check.
    Ptr<Material> CheckShaderAndCreateMaterial(const Ptr<Shader>& shader, const Ptr<Material>& existing);
    bool IsSupported() const { return _supported; }
    /// Disables the effect, with a warning.
    void ReportAutoDisable();

private:
    bool _supported = true;
};

}  // namespace engine
