#pragma once

#include "engine/scene/singleton.h"
#include "presentation/render/render_profile.h"

class RenderProfileManager;

namespace engine {
class Camera;
}

/// Applies a graphics profile to the running client: shader keywords, resolution, cameras and the scene's detail.
class RenderManager : public Singleton<RenderManager> {
public:
    enum class ParticleDetail { PARTICLEDETAIL_HIGH, PARTICLEDETAIL_MEDIUM, PARTICLEDETAIL_LOW, PARTICLEDETAIL_IGNORE };

    /// The cap for a profile that sets none.
    static constexpr int kMaxVerticalLines = 1080;

    static inline ParticleDetail particleDetail = ParticleDetail::PARTICLEDETAIL_IGNORE;
    /// The first profile has been applied.
    static inline bool setupComplete = false;

    static void SetupShadersFromRenderProfile(const RenderProfile& profile);
    static void SetupResolutionFromRenderProfile(const RenderProfile& profile);
    /// Every camera with post effects. After a change of scene the switch of the flares is looked up anew.
    static void SetupAnyCameraFromRenderProfile(const RenderProfile& profile, bool sceneChange);
    static void SetupCameraFromRenderProfile(
        const Ref<engine::Camera>& camera, const RenderProfile& profile, bool sceneChange);
    static void SetupSceneFromRenderProfile(const RenderProfile& profile);
    /// These two take the profile in force, and do nothing while there is none.
    static void SetupAnyCameraFromServerProfile(bool sceneChange);
    static void SetupSceneFromServerProfile();

    static void SetQualityLevelByName(std::string_view name);
    static void SetShaderKeyword(std::string_view keyword, bool on);

    /// The profile in force; the best guess until the server has answered.
    Ptr<RenderProfile> ActiveProfile();
    void SetActiveProfile(Ptr<RenderProfile> profile);

    /// These take effect in the next frame, and only the last of a frame does.
    void ChangeResolution(int width, int height);
    /// Never raises the resolution, not even one that an earlier cap has lowered.
    void CapResolution(float height);
    void OriginalResolution();

protected:
    void OnCreated() override;
    void Tick() override;

private:
    Routine ApplyFirstProfile();
    void FindAlphas();

    static inline Ref<RenderProfileManager> rpm;
    /// The part of the scene that slow devices do without.
    static inline Ref<SceneObject> alphasGeoGroup;
    static inline Ref<SceneObject> lensFlareObject;

    int originalScreenWidth = 0;
    int originalScreenHeight = 0;
    float originalAspectRatio = 1;
    bool changeResolution = false;
    int desiredScreenWidth = 0;
    int desiredScreenHeight = 0;
};
