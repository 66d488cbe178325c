/*
 * Draws the figures' shadows before the camera's picture, and bloom and vignette over that picture
 * afterwards. On start the controller settles the camera's depth mode and registers with
 * `RenderGlobals`. In `OnPreRender` a second camera renders the figures into `_shadowTexture`,
 * which goes out as a global shader texture; `OnRenderImage` later releases it and carries the
 * picture from source to destination. The bloom and vignette passes share `_material`, so
 * `CheckResources` has to run before them, and each pass reads whatever values were set on the
 * material last.
 */
#include "presentation/render/post_effects_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/assets/layers.h"
#include "engine/render/graphics.h"
#include "presentation/render/render_globals.h"

using namespace engine;

namespace {

// The values are the pass numbers handed to `Graphics::Blit`, from 0 for `Blur` to 3 for
// `VignetteWithBloom`, so their order has to match the order of the passes in the shader.
enum Pass { Blur, ExtractBloom, Vignette, VignetteWithBloom };

// Divides both sides of the picture, so bloom works on a sixteenth of the pixels: 1920 x 1080
// becomes 480 x 270.
constexpr int BloomDivisor = 4;
constexpr int ShadowSamples = 4;

// Named once, as the effects send them every frame.
const PropertyId WorldToProjection = "_World2Projection";
const PropertyId ShadowTexture = "_ShadowTexture";
const PropertyId ColorNormalRotationMatrix = "_ColorNormalRotationMatrix";
const PropertyId Bloom = "_Bloom";
const PropertyId BloomParameters = "_BloomParameters";
const PropertyId BloomColor = "_BloomColor";
const PropertyId VignetteParameters = "_VignetteParameters";
const PropertyId VignetteCoeffs = "_VignetteCoeffs";
const PropertyId VignetteCenter = "_VignetteCenter";

/// Turns normals that are stored as colours, in which a flat surface is (0.5, 0.5, 1).
Mat4 ColorNormalRotation()
{
    // The three axes become the rows of the matrix, so a product with it measures a vector along
    // each of them. `Flat` itself comes out as (0, 0, 1.5): it is at right angles to the other
    // two, and 0.25 + 0.25 + 1 = 1.5, as it is not normalized.
    constexpr Vec3 Flat{0.5f, 0.5f, 1};
    const Vec3 tangent = Normalized(glm::cross(Axis::Up, Flat));
    const Vec3 bitangent = Normalized(glm::cross(Flat, tangent));
    return Mat4(glm::transpose(glm::mat3(tangent, bitangent, Flat)));
}

}  // namespace

// The names are literals, so renaming a member does not rename its field. The private members are
// left out because the controller finds or makes them again while it runs.
void PostEffectsController::Describe(base::Type<PostEffectsController>& type)
{
    type.Base<Component>()
        .Field("enableBloom", &PostEffectsController::enableBloom)
        .Field("enableVignette", &PostEffectsController::enableVignette)
        .Field("enableDistortion", &PostEffectsController::enableDistortion)
        .Field("enableShadows", &PostEffectsController::enableShadows)
        .Field("blitShadowsOnly", &PostEffectsController::blitShadowsOnly)
        .Field("threshold", &PostEffectsController::threshold)
        .Field("intensity", &PostEffectsController::intensity)
        .Field("blurSize", &PostEffectsController::blurSize)
        .Field("blurIterations", &PostEffectsController::blurIterations)
        .Field("bloomColor", &PostEffectsController::bloomColor)
        .Field("bloomColorIntensity", &PostEffectsController::bloomColorIntensity)
        .Field("pfxShader", &PostEffectsController::pfxShader)
        .Field("Center", &PostEffectsController::Center)
        .Field("Sharpness", &PostEffectsController::Sharpness)
        .Field("Darkness", &PostEffectsController::Darkness)
        .Field("Contrast", &PostEffectsController::Contrast)
        .Field("ContrastCoeff", &PostEffectsController::ContrastCoeff)
        .Field("EdgeBlending", &PostEffectsController::EdgeBlending)
        .Field("distortionScale", &PostEffectsController::distortionScale)
        .Field("shadowDivisor", &PostEffectsController::shadowDivisor);
}

void PostEffectsController::OnStarted()
{
    // Distortion needs the depth of the scene: whether the profile asks for it as the controller starts decides, once,
    // whether the camera keeps it.
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->DepthTexture = enableDistortion ? DepthTextureMode::Depth : DepthTextureMode::None;
    // The flag has done its work once the camera is set. Left on, it would keep `IsUsed` true with
    // every other effect off.
    enableDistortion = false;
    if (const Ref<RenderGlobals> globals = RenderGlobals::Instance())
        globals->RegisterPostEffectsController(this);
    else  // The rig may be made before its scene, whose globals then find it.
        base::LogWarning("No RenderGlobals found.");
}

// The next `OnRenderImage` gets a material again through `CheckResources`.
void PostEffectsController::OnDisabled()
{
    _material = nullptr;
}

void PostEffectsController::OnDestroyed()
{
    // The member is emptied before the release, so nothing can reach the released texture through
    // it.
    if (_shadowTexture)
        std::exchange(_shadowTexture, nullptr)->Release();
}

// Runs for every picture, as `OnDisabled` may have dropped the material since the last one. A
// missing shader is logged but does not end the check; the answer comes from `IsSupported()`.
bool PostEffectsController::CheckResources()
{
    CheckSupport();
    if (!pfxShader)
        pfxShader = Shader::Find("QEL/QEL_PostEffectsUltimate");
    if (!pfxShader)
        base::LogError("Could not find shader");
    _material = CheckShaderAndCreateMaterial(pfxShader, _material);
    if (!IsSupported())
        ReportAutoDisable();
    return IsSupported();
}

void PostEffectsController::OnPreRender()
{
    if (!enableShadows)
        return;
    const Ref<Camera> camera = GetComponent<Camera>();
    // Matrices apply from right to left: a world position goes into the camera's space first and
    // is projected from there.
    ShaderGlobals().SetMatrix(WorldToProjection, camera->ProjectionMatrix() * camera->WorldToCameraMatrix());

    // The divisor is held at 1 or more, which rules out a division by zero. A camera of 1920 x
    // 1080 with a divisor of 4 gives shadows of 480 x 270.
    PrepareShadowTexture(camera->PixelSize() / std::max(shadowDivisor, 1));
    PrepareShadowCamera(*camera);
    if (!_shadowShader)
        _shadowShader = Shader::Find("QEL/Internal/Character Shadow");
    if (_shadowShader)
        _shadowCamera->RenderWithShader(_shadowShader, "RenderType");
    else
        base::LogError("-=-=-=-  QEL/Internal/Character Shadow: SHADER NOT FOUND  -=-=-=-");
    ShaderGlobals().SetTexture(ShadowTexture, _shadowTexture);
}

void PostEffectsController::PrepareShadowTexture(glm::ivec2 size)
{
    // Once the window has another shape, the old texture would put every shadow in the wrong place.
    if (!_shadowTexture || _shadowTexture->Size() != size)
        _shadowTexture = New<RenderTexture>(size.x, size.y, false, ShadowSamples);
    // Needed for an old texture as well as a new one, since `OnRenderImage` releases it after each
    // picture.
    _shadowTexture->Create();
}

// Makes the camera at the first call and keeps it. Its object is inactive and the camera disabled,
// so that it draws when `OnPreRender` tells it to and not as one of the scene's own cameras.
void PostEffectsController::PrepareShadowCamera(const Camera& camera)
{
    if (!_shadowCamera) {
        const Ref<SceneObject> holder = SceneObject::Create("ShadowCameraObject", Object());
        holder->SetActive(false);
        _shadowCamera = holder->AddComponent<Camera>();
        _shadowCamera->SetEnabled(false);
    }
    // The copy has to come first, as it would otherwise overwrite the settings below, which make
    // this camera differ from the one it follows.
    _shadowCamera->CopyFrom(camera);
    static const NamedLayer Characters("Character");
    // The mask has one bit for each layer: layer 8, for example, gives 1 << 8 = 256, and no other
    // layer is drawn.
    _shadowCamera->CullingMask = 1 << Characters.Get().value();
    _shadowCamera->Clear = ClearMode::Color;
    _shadowCamera->BackgroundColor = Color::Black;
    _shadowCamera->TargetTexture = _shadowTexture;
}

// Every way out writes to the destination, if only as a plain copy, because the picture would
// otherwise be lost. Bloom is not even computed without the vignette.
void PostEffectsController::OnRenderImage(const Ptr<RenderTexture>& source, const Ptr<RenderTexture>& destination)
{
    static const Mat4 NormalRotation = ColorNormalRotation();

    if (!CheckResources()) {
        Graphics::Blit(source, destination);
        base::LogError("-=-=-=-  PFX SHADER NOT SUPPORTED  -=-=-=-");
        return;
    }
    // The scene has been drawn by now, so the shadows are no longer needed. The texture object
    // stays, and the next `OnPreRender` creates its contents anew.
    if (enableShadows && _shadowTexture)
        _shadowTexture->Release();
    ShaderGlobals().SetMatrix(ColorNormalRotationMatrix, NormalRotation);
    enableDistortion = false;
    if (!enableVignette)
        return Graphics::Blit(source, destination);

    if (enableBloom)
        _material->SetTexture(Bloom, MakeBloom(source));
    SetVignetteValues();
    Graphics::Blit(source, destination, _material, enableBloom ? VignetteWithBloom : Vignette);
    _material->SetTexture(Bloom, nullptr);  // Back to the pool.
}

// Shrinks the bright parts of the picture into a small texture, then blurs that `blurIterations`
// times. With 0 iterations the extracted picture is returned as it is.
Ptr<RenderTexture> PostEffectsController::MakeBloom(const Ptr<RenderTexture>& source)
{
    const glm::ivec2 size = source->Size() / BloomDivisor;
    // Each pass gets a target of its own, so that none reads the texture it is writing.
    const auto draw = [&](const Ptr<RenderTexture>& from, Pass pass) {
        const Ptr<RenderTexture> result = RenderTexture::Temporary(size.x, size.y);
        Graphics::Blit(from, result, _material, pass);
        return result;
    };

    SetBloomValues(0);
    source->Filter = TextureFilter::Bilinear;
    Ptr<RenderTexture> bloom = draw(source, ExtractBloom);
    for (int step = 0; step < blurIterations; ++step) {
        // The blur widens with each step: at a `blurSize` of 1, the first uses 0.3 and the second
        // 1.3.
        SetBloomValues(static_cast<float>(step));
        bloom = draw(bloom, Blur);
    }
    // The pass that adds the bloom reads the same vector, so the spread of the last blur step is
    // taken out again.
    SetBloomValues(0);
    return bloom;
}

// The shader expects spread, colour strength, threshold and intensity in this order. The defaults
// give (0.3, 1, 0.25, 0.75).
void PostEffectsController::SetBloomValues(float extraSpread)
{
    constexpr float TexelsPerBlurSize = 0.3f;
    _material->SetVector(
        BloomParameters, {blurSize * TexelsPerBlurSize + extraSpread, bloomColorIntensity, threshold, intensity});
    _material->SetColor(BloomColor, bloomColor);
}

void PostEffectsController::SetVignetteValues()
{
    constexpr float Percent = 0.01f;
    // The settings are percentages, and darkness counts double: the defaults 32, 28, 20 and 0
    // become (0.32, 0.56, 0.2, 0).
    _material->SetVector(VignetteParameters, Vec4(Sharpness, 2 * Darkness, Contrast, EdgeBlending) * Percent);
    _material->SetVector(VignetteCoeffs, {ContrastCoeff, 0});
    _material->SetVector(VignetteCenter, {Center, 0, 0});
}
