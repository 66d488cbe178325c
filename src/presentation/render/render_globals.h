#pragma once

#include "engine/render/texture.h"
#include "engine/scene/color.h"
#include "engine/scene/decoration.h"
#include "engine/scene/singleton.h"

#include <array>

class CharacterPointLightController;
class DirectionalLightController;
class EnvironmentPointLightController;
class PointLightController;
class PostEffectsController;

namespace engine {
class Camera;
}

/// Sends a scene's light, fog and post-effect settings to the shaders in every frame, with whatever effects have mixed
/// into them. Every scene with figures or scenery needs one: when it is destroyed, it puts the lights out.
class RenderGlobals : public Singleton<RenderGlobals>, public engine::IDecoration {
public:
    /// A later channel is laid over an earlier one.
    enum class OverrideChannel { MOVE, HIT, AILMENT, NUM_CHANNELS };
    /// Which pair of character lights shines.
    enum class RG_GameModeType { UNINITIALIZED, NORMAL, PVP };

    template<class T>
    using PerChannel = std::array<T, static_cast<size_t>(OverrideChannel::NUM_CHANNELS)>;

    /// Lets effects move one number of the post effects away from the scene's.
    struct PostEffectsMixer {
        void SetOverrideChannel(OverrideChannel channel, float oValue, float mix);
        void ClearOverrideMixes() { overrideMix = {}; }
        float Evaluate(float baseValue) const;

        std::string name;
        PerChannel<float> overrideValue{};
        PerChannel<float> overrideMix{};
    };

    /// Lets effects tint everything at once. Mid-grey changes nothing, and a mix may go beyond 1.
    struct VertexLightMixer {
        void SetOverrideChannel(OverrideChannel channel, Color color, float multiplier, float mix);
        void ClearOverrideMixes() { overrideMix = {}; }
        /// The signed distance from mid-grey.
        Vec4 Evaluate(Color baseColor, float baseMultiply) const;

        std::string name;
        PerChannel<Color> colorOverride{Color::Gray, Color::Gray, Color::Gray};
        PerChannel<float> multiplyOverride{1, 1, 1};
        PerChannel<float> overrideMix{};
    };

    static constexpr int kNumEnvironmentPointLights = 3;
    static constexpr int kNumCharacterPointLights = 5;
    static constexpr int kMaxNumPointLights = kNumEnvironmentPointLights + kNumCharacterPointLights;
    /// The shaders take the lights four at a time.
    static constexpr int kNumPointLightDataSets = kMaxNumPointLights / 4;

    static void Describe(base::Type<RenderGlobals>& type);

    /// While they are off, figures are black silhouettes. Loading a scene turns them on again.
    bool TurnOffCharacterLights() const { return turnOffCharacterLights; }
    void SetTurnOffCharacterLights(bool off);
    RG_GameModeType GameModeType() const { return gameModeType; }

    /// A full registry drops its oldest light.
    void SetupPointLight(const Ref<EnvironmentPointLightController>& light);
    void SetupPointLight(const Ref<CharacterPointLightController>& light);
    void RemovePointLight(const Ref<PointLightController>& light);
    void GatherPointLightsInScene();

    /// Only the controllers of the camera rig and of the interface's camera count. One of them is enabled at a time.
    void RegisterPostEffectsController(const Ref<PostEffectsController>& controller);
    bool PfxOnUICamera() const { return pfxOnUICameraRequests > 0; }
    /// True raises a request for post effects on the interface's camera, and false lowers one.
    void SetPfxOnUICamera(bool raise);
    int PfxOnUICameraRequests() const { return pfxOnUICameraRequests; }
    /// While set, those requests are counted but not met.
    bool ForceUIPfxOff() const { return forceUIPfxOff; }
    void SetForceUIPfxOff(bool off);

    /// These stand for the flags of the active controller, and are false without one.
    bool EnableShadows() const;
    void SetEnableShadows(bool on);
    bool BlitShadowsOnly() const;
    void SetBlitShadowsOnly(bool on);

    float _ShimmerBias = 0.99f;
    float _ShimmerPower = 2;
    float _ShimmerSpeed = 2.3f;
    float _ShimmerPosition = 0;
    /// What figures cast their shadows on.
    Ref<SceneObject> ShadowPlane;
    Vec4 _ShadowParameters{0.6f, 0, 0, 0};
    float LightProbesMultiplier = 1;
    Color ParticleTint;
    Color FogColor = Color::Gray;
    Vec4 FogParameters{10, 100, 100, 0};
    /// A panorama of the surroundings; plain white when there is none.
    Ptr<engine::Texture> ReflectionMap;
    Ref<engine::Camera> mainCamera;

    Color GlobalVertexLightColor = Color::Gray;
    Color UIVertexLightColor = Color::Gray;
    Color SkyboxVertexLightColor = Color::Gray;
    float GlobalVertexLightMul = 0;
    float UIVertexLightMul = 0;
    float SkyboxVertexLightMul = 0;

    float VignetteDarkness = 20.1f;
    float BloomIntensity = 0.28f;
    float DistortionIntensity = 50;
    /// From the scene's bloom and vignette, at 0, to the interface's.
    float UIEffectsMasterMix = 0;

    // Light that makes up for a feature that the graphics profile has switched off.
    float enviroSpecularCompensation = 0;
    float enviroReflectionCompensation = 0;
    float enviroNormalmapCompensation = 0;
    float characterSpecularCompensation = 0;
    float characterReflectionCompensation = 0;
    float characterNormalmapCompensation = 0;

    // Each is the child of its name, or else is made.
    Ref<DirectionalLightController> EnvironmentDirectionalLight;
    Ref<DirectionalLightController> CharacterDirectionalLight1;
    Ref<DirectionalLightController> CharacterDirectionalLight2;
    Ref<DirectionalLightController> PVP_CharacterDirectionalLight1;
    Ref<DirectionalLightController> PVP_CharacterDirectionalLight2;
    Ref<DirectionalLightController> ParticleDirectionalLight;
    Ref<DirectionalLightController> WindDirectionalLight;
    Ref<DirectionalLightController> UIDirectionalLight;
    Ref<DirectionalLightController> ShadowDirectionalLight;

    PostEffectsMixer VignetteMixer{"VignetteMixer"};
    PostEffectsMixer BloomMixer{"BloomMixer"};
    PostEffectsMixer DistortionMixer{"DistortionMixer"};
    PostEffectsMixer UIVignetteMixer{"UIVignetteMixer"};
    PostEffectsMixer UIBloomMixer{"UIBloomMixer"};
    VertexLightMixer GlobalVertexLightMixer{"GlobalVertexLightMixer"};
    VertexLightMixer UIVertexLightMixer{"UIVertexLightMixer"};

    Ref<PostEffectsController> ActivePostEffectsController;

protected:
    bool KeepsFirstInstance() const override { return true; }
    void OnCreated() override;
    void Tick() override;
    void LateTick() override;
    void OnDestroyed() override;

private:
    using PointLights = List<Ref<PointLightController>>;

    void OnSceneLoaded() { SetTurnOffCharacterLights(false); }
    void HideShadowPlane();
    void SendLastingValues();
    void SendAir() const;
    void SendShadows() const;
    void SendShimmer();
    void SendVertexLights() const;

    void SetUpDirectionalLights();
    /// Says whether it had to make the light.
    bool SetUpLight(Ref<DirectionalLightController>& light, const std::string& childName, const std::string& prefix);
    void DecideGameMode();
    void SendDirectionalLights() const;
    void SendPointLights() const;
    /// Empty unless the light at that place, of the environment's followed by the characters', is enabled.
    Ref<PointLightController> ShiningLightAt(int index) const;

    void EnablePostEffectsOnUICamera(bool enable);
    void MakeActive(const Ref<PostEffectsController>& controller, const Ref<PostEffectsController>& other);
    void FeedPostEffects() const;

    bool turnOffCharacterLights = false;
    RG_GameModeType gameModeType = RG_GameModeType::UNINITIALIZED;
    PointLights EnvironmentPointLights;
    PointLights CharacterPointLights;

    bool forceUIPfxOff = true;
    int pfxOnUICameraRequests = 0;
    Ref<PostEffectsController> SuperCamPostEffectsController;
    Ref<PostEffectsController> UICameraPostEffectsController;
};
