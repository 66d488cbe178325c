/*
 * Carries a scene's settings to the global shader values. `OnCreated` prepares the directional
 * lights and the shadow plane and sends the values that are not part of the frame's work;
 * `LateTick` sends those that effects or the scene may change, and `OnDestroyed` overwrites a list
 * of them. Effects do not write to the shaders: they set channels in the mixers, which are
 * evaluated when the frame's values go out. Turning off the character lights works in two ways,
 * through shader keywords at once and through a flag that the directional lights receive in the
 * next `LateTick`.
 */
#include "presentation/render/render_globals.h"

#include "base/type.h"
#include "engine/assets/scene_loading.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/render/lights/directional_light_controller.h"
#include "presentation/render/render_manager.h"
#include "presentation/render/render_profile_manager.h"

using engine::PropertyId;
using engine::ShaderGlobals;

namespace {

// Makes a colour signed, so that it can darken as well as brighten: with a multiplier of 2, a
// component of 0.75 gives 0.5 and one of 0.25 gives -0.5. Alpha is treated like the rest, so an
// opaque colour has 0.5 times the multiplier in w. A multiplier of 0 cancels any colour.
Vec4 FromMidGrey(Color color, float multiplier)
{
    return (color.ToVec4() - 0.5f) * multiplier;
}

// Null while there is no manager, and also while the manager has no profile; callers have to
// handle both.
Ptr<RenderProfile> ProfileInForce()
{
    const Ref<RenderProfileManager> profiles = RenderProfileManager::Instance();
    return profiles ? profiles->ServerProfile : nullptr;
}

}  // namespace

// What is set here stays until the channel is set again. `ClearOverrideMixes` zeroes the mixes
// alone, which is enough to silence the stored colours. `NUM_CHANNELS` is not a channel, and `at`
// throws for it.
void RenderGlobals::VertexLightMixer::SetOverrideChannel(
    OverrideChannel channel, Color color, float multiplier, float mix)
{
    const auto index = static_cast<size_t>(channel);
    colorOverride.at(index) = color;
    multiplyOverride.at(index) = multiplier;
    overrideMix.at(index) = mix;
}

// Each channel pulls the result so far toward its own value, so order counts. From a base of 0, a
// first channel of 0.4 at mix 0.5 gives 0.2, and a second of -0.2 at mix 0.5 brings that to 0. A
// mix of 1 replaces all that came before, a mix of 0 leaves it alone, and a mix of 2 overshoots: 0
// toward 0.4 ends at 0.8.
Vec4 RenderGlobals::VertexLightMixer::Evaluate(Color baseColor, float baseMultiply) const
{
    Vec4 result = FromMidGrey(baseColor, baseMultiply);
    for (size_t channel = 0; channel < overrideMix.size(); ++channel)
        result += (FromMidGrey(colorOverride[channel], multiplyOverride[channel]) - result) * overrideMix[channel];
    return result;
}

// The optional fields are references that the class can do without: the lights are found or made
// by `SetUpDirectionalLights`, the plane is looked up by name, and the camera is tested before
// use. The mixers are left out, since effects fill them while the scene runs.
void RenderGlobals::Describe(base::Type<RenderGlobals>& type)
{
    type.Base<Component>()
        .Field("_ShimmerBias", &RenderGlobals::_ShimmerBias)
        .Field("_ShimmerPower", &RenderGlobals::_ShimmerPower)
        .Field("_ShimmerSpeed", &RenderGlobals::_ShimmerSpeed)
        .OptionalField("ShadowPlane", &RenderGlobals::ShadowPlane)
        .Field("_ShadowParameters", &RenderGlobals::_ShadowParameters)
        .Field("LightProbesMultiplier", &RenderGlobals::LightProbesMultiplier)
        .Field("ParticleTint", &RenderGlobals::ParticleTint)
        .Field("FogColor", &RenderGlobals::FogColor)
        .Field("FogParameters", &RenderGlobals::FogParameters)
        .Field("ReflectionMap", &RenderGlobals::ReflectionMap)
        .OptionalField("mainCamera", &RenderGlobals::mainCamera)
        .Field("GlobalVertexLightColor", &RenderGlobals::GlobalVertexLightColor)
        .Field("UIVertexLightColor", &RenderGlobals::UIVertexLightColor)
        .Field("SkyboxVertexLightColor", &RenderGlobals::SkyboxVertexLightColor)
        .Field("GlobalVertexLightMul", &RenderGlobals::GlobalVertexLightMul)
        .Field("UIVertexLightMul", &RenderGlobals::UIVertexLightMul)
        .Field("SkyboxVertexLightMul", &RenderGlobals::SkyboxVertexLightMul)
        .Field("VignetteDarkness", &RenderGlobals::VignetteDarkness)
        .Field("BloomIntensity", &RenderGlobals::BloomIntensity)
        .Field("DistortionIntensity", &RenderGlobals::DistortionIntensity)
        .Field("forceUIPfxOff", &RenderGlobals::forceUIPfxOff)
        .Field("enviroSpecularCompensation", &RenderGlobals::enviroSpecularCompensation)
        .Field("enviroReflectionCompensation", &RenderGlobals::enviroReflectionCompensation)
        .Field("enviroNormalmapCompensation", &RenderGlobals::enviroNormalmapCompensation)
        .Field("characterSpecularCompensation", &RenderGlobals::characterSpecularCompensation)
        .Field("characterReflectionCompensation", &RenderGlobals::characterReflectionCompensation)
        .Field("characterNormalmapCompensation", &RenderGlobals::characterNormalmapCompensation)
        .OptionalField("EnvironmentDirectionalLight", &RenderGlobals::EnvironmentDirectionalLight)
        .OptionalField("CharacterDirectionalLight1", &RenderGlobals::CharacterDirectionalLight1)
        .OptionalField("CharacterDirectionalLight2", &RenderGlobals::CharacterDirectionalLight2)
        .OptionalField("PVP_CharacterDirectionalLight1", &RenderGlobals::PVP_CharacterDirectionalLight1)
        .OptionalField("PVP_CharacterDirectionalLight2", &RenderGlobals::PVP_CharacterDirectionalLight2)
        .OptionalField("ParticleDirectionalLight", &RenderGlobals::ParticleDirectionalLight)
        .OptionalField("WindDirectionalLight", &RenderGlobals::WindDirectionalLight)
        .OptionalField("UIDirectionalLight", &RenderGlobals::UIDirectionalLight)
        .OptionalField("ShadowDirectionalLight", &RenderGlobals::ShadowDirectionalLight);
}

void RenderGlobals::OnCreated()
{
    Object()->SetName("RenderGlobals");
    SetUpDirectionalLights();
    HideShadowPlane();
    // Sent here as well as in `LateTick`, so that fog and particle tint are in place before the
    // first frame's update.
    SendAir();
    SendLastingValues();
    EnablePostEffectsOnUICamera(false);
    engine::SceneLoaded.Add(this, &RenderGlobals::OnSceneLoaded);
}

// The lights go by their local rotations.
void RenderGlobals::Tick()
{
    // With the parent unturned, a child light's local rotation is also its rotation in the world.
    // It is reset in every frame, so a turn given to this object does not last.
    Object()->SetRotation({});
}

void RenderGlobals::LateTick()
{
    static const PropertyId WideColors = "WIDE_COLORS_ON";
    static const PropertyId CameraToWorld = "_Camera2World";

    // Switched off in every frame, so the keyword does not stay on if something else has enabled
    // it.
    ShaderGlobals().DisableKeyword(WideColors);
    SendShadows();
    SendShimmer();
    SendPointLights();
    // Has to come before the directional lights are sent, as it settles which pair of character
    // lights they use. The other way round, a PVP battle would show the normal pair for one more
    // frame.
    DecideGameMode();
    SendDirectionalLights();
    FeedPostEffects();
    SendVertexLights();
    SendAir();
    // Without a camera the shaders keep the matrix that was sent last.
    if (mainCamera)
        ShaderGlobals().SetMatrix(CameraToWorld, mainCamera->CameraToWorldMatrix());
}

void RenderGlobals::OnDestroyed()
{
    // The lights are another's, who would not send its lasting values a second time.
    if (Instance() && Instance() != this)
        return;

    // Global shader values outlive the object that set them, so these have to be overwritten by
    // hand. Values that are not listed, such as those of the shimmer, stay as they were last sent.
    engine::ShaderValues& globals = ShaderGlobals();
    for (const char* name : {"_PointLightPositions", "_PointLightColors"})
        globals.SetMatrix(name, engine::Mat4(0));
    for (const char* name :
        {"_PointLightIntensities", "_PointLightMultipliers", "_EnvironmentLightDirection", "_CharacterLight1Direction",
            "_CharacterLight2Direction", "_UILightDirection", "_FogParameters", "_EnvironmentLightDiffuseColor",
            "_CharacterLight2DiffuseColor", "_UILightDiffuseColor", "_LightProbesMultiplier"})
        globals.SetVector(name, {});
    for (const char* name : {"_EnvironmentLightSpecularColor", "_CharacterLight1DiffuseColor",
             "_CharacterLight1SpecularColor", "_CharacterLight2SpecularColor", "_ParticleLightSpecularColor",
             "_GlobalVertexLight", "_FogColor", "_ParticleTint"})
        globals.SetColor(name, Color::Black);
    globals.SetTexture("_ReflectionMap", nullptr);
}

// Takes effect in the keywords at once, while the two character lights follow when
// `SendDirectionalLights` next passes the flag on. Turning the lights on again hands the keywords
// back to the profile in force; without a profile they are left as they are.
void RenderGlobals::SetTurnOffCharacterLights(bool off)
{
    turnOffCharacterLights = off;
    if (off) {
        for (const std::string_view keyword : {"CHR_REFLECTION_OFF", "CHR_FRESNEL_OFF", "CHR_SPECULAR_OFF",
                 "CHR_NORMALMAP_OFF", "CHR_LIGHT_WRAP_OFF", "CHR_EMISSIVE_OFF"})
            RenderManager::SetShaderKeyword(keyword, true);
    } else if (const Ptr<RenderProfile> profile = ProfileInForce()) {
        RenderManager::SetupShadersFromRenderProfile(*profile);
        // Has to follow the profile's set-up, so that light wrap ends up enabled whatever that has
        // done.
        RenderManager::SetShaderKeyword("CHR_LIGHT_WRAP_OFF", false);
    }
}

// The plane is needed for its place and not for its looks: `SendShadows` reads its transform,
// which goes on working with the renderer disabled. A plane that is already assigned is preferred
// to the child of that name.
void RenderGlobals::HideShadowPlane()
{
    if (!ShadowPlane)
        ShadowPlane = Object()->FindChild("ShadowPlane");
    if (const Ref<engine::MeshRenderer> plane
        = ShadowPlane ? ShadowPlane->GetComponent<engine::MeshRenderer>() : nullptr) {
        plane->SetEnabled(false);
        plane->SetSharedMaterial(nullptr);
    }
}

// `LateTick` does not call this, so a later change to these fields or to the profile is not picked
// up by the frame's updates.
void RenderGlobals::SendLastingValues()
{
    if (!ReflectionMap)
        ReflectionMap = engine::Texture::White();
    const Ptr<RenderProfile> profile = ProfileInForce();
    // Makes up for reflections just when a profile exists and has them off. With a compensation of
    // 0.2, the shader gets 0.2 while they are off, and 0 while they are on or no profile is in
    // force.
    const float enviroReflection = profile && !profile->enviro_reflections ? enviroReflectionCompensation : 0;
    const float characterReflection = profile && !profile->character_reflections ? characterReflectionCompensation : 0;

    engine::ShaderValues& globals = ShaderGlobals();
    globals.SetFloat("_LightProbesMultiplier", LightProbesMultiplier);
    globals.SetTexture("_ReflectionMap", ReflectionMap);
    // Both vectors hold reflection, specular and normal map in x, y and z. The last two are sent
    // as set, whatever the profile says.
    globals.SetVector(
        "_EnviroLostLightCompensation", {enviroReflection, enviroSpecularCompensation, enviroNormalmapCompensation, 0});
    globals.SetVector("_CharacterLostLightCompensation",
        {characterReflection, characterSpecularCompensation, characterNormalmapCompensation, 0});
}

void RenderGlobals::SendAir() const
{
    static const PropertyId Fog = "_FogColor";
    static const PropertyId FogReach = "_FogParameters";
    static const PropertyId Tint = "_ParticleTint";

    ShaderGlobals().SetColor(Fog, FogColor);
    ShaderGlobals().SetVector(FogReach, FogParameters);
    ShaderGlobals().SetColor(Tint, ParticleTint);
}

void RenderGlobals::SendShadows() const
{
    static const PropertyId Parameters = "_ShadowParameters";
    static const PropertyId ToPlane = "_WorldToShadowPlaneMatrix";

    ShaderGlobals().SetVector(Parameters, _ShadowParameters);
    // Without a plane the matrix is not touched, so the shaders go on with the last one.
    if (ShadowPlane)
        ShaderGlobals().SetMatrix(ToPlane, ShadowPlane->WorldToLocal());
}

void RenderGlobals::SendShimmer()
{
    constexpr float SweepSeconds = 1.57f;
    static const PropertyId Bias = "_ShimmerBias";
    static const PropertyId Power = "_ShimmerPower";
    static const PropertyId Speed = "_ShimmerSpeed";
    static const PropertyId Position = "_ShimmerPosition";

    // The sweep is just short of a quarter turn in radians, so the sine climbs from 0 to almost 1
    // and then jumps back. At a `_ShimmerSpeed` of 2.3 the position runs from 0 to about -2.3,
    // passing -1.63 at 0.785 seconds. The field therefore sets how far the shimmer travels; a
    // sweep takes 1.57 seconds at any value.
    _ShimmerPosition = -std::sin(std::fmod(engine::Time::Real(), SweepSeconds)) * _ShimmerSpeed;
    ShaderGlobals().SetFloat(Bias, _ShimmerBias);
    ShaderGlobals().SetFloat(Power, _ShimmerPower);
    ShaderGlobals().SetFloat(Speed, _ShimmerSpeed);
    ShaderGlobals().SetFloat(Position, _ShimmerPosition);
}

// The skybox has no mixer, so effects that tint the scene or the interface leave it alone. The
// base multipliers start at 0, which makes the base colours count for nothing until a scene raises
// them.
void RenderGlobals::SendVertexLights() const
{
    static const PropertyId Global = "_GlobalVertexLight";
    static const PropertyId Skybox = "_SkyboxVertexLight";
    static const PropertyId Interface = "_UIVertexLight";

    ShaderGlobals().SetVector(Global, GlobalVertexLightMixer.Evaluate(GlobalVertexLightColor, GlobalVertexLightMul));
    ShaderGlobals().SetVector(Skybox, FromMidGrey(SkyboxVertexLightColor, SkyboxVertexLightMul));
    ShaderGlobals().SetVector(Interface, UIVertexLightMixer.Evaluate(UIVertexLightColor, UIVertexLightMul));
}
