#pragma once

#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/scene/decoration.h"

/// Bloom and vignette for the camera on its object, and the picture of the shadows that figures cast in its view.
/// The graphics profile sets its four switches, and `RenderGlobals` the strengths.
class PostEffectsController : public engine::ImageEffect, public engine::IDecoration {
public:
    static void Describe(base::Type<PostEffectsController>& type);

    bool IsUsed() const { return enableBloom || enableVignette || enableDistortion || enableShadows; }

    bool CheckResources() override;
    void OnPreRender() override;
    void OnRenderImage(
        const Ptr<engine::RenderTexture>& source, const Ptr<engine::RenderTexture>& destination) override;

    /// Bloom is added in the vignette's pass, so it needs both.
    bool enableBloom = true;
    bool enableVignette = true;
    /// Set when the controller starts, it makes the camera keep its depth (`DepthTextureMode::Depth`). No pass draws
    /// distortion; the flag is cleared then, and again before each picture.
    bool enableDistortion = false;
    bool enableShadows = true;
    bool blitShadowsOnly = false;

    float threshold = 0.25f;
    float intensity = 0.75f;
    float blurSize = 1;
    int blurIterations = 2;
    Color bloomColor;
    float bloomColorIntensity = 1;
    /// Found by its name when empty.
    Ptr<engine::Shader> pfxShader;

    /// Center point.
    Vec2 Center{0.5f};
    /// Smoothness of the vignette effect.
    float Sharpness = 32;
    /// Amount of vignetting on screen.
    float Darkness = 28;
    /// Expands or shrinks the overall range of tonal values in the vignette area.
    float Contrast = 20;
    Vec3 ContrastCoeff{0.5f};
    /// Blends the contrast change toward the edges of the vignette effect.
    float EdgeBlending = 0;

    float distortionScale = 1;
    /// The shadows are drawn at the camera's size divided by this; a smaller picture also softens them.
    int shadowDivisor = 1;

protected:
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void PrepareShadowCamera(const engine::Camera& camera);
    void PrepareShadowTexture(glm::ivec2 size);
    Ptr<engine::RenderTexture> MakeBloom(const Ptr<engine::RenderTexture>& source);
    void SetBloomValues(float extraSpread);
    void SetVignetteValues();

    Ptr<engine::Material> _material;
    /// Found by its name at the first shadows.
    Ptr<engine::Shader> _shadowShader;
    Ref<engine::Camera> _shadowCamera;
    Ptr<engine::RenderTexture> _shadowTexture;
};
