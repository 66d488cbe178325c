/*
 * Turns a `RenderProfile` into engine settings. At creation it records the original screen size
 * and starts a routine that waits for a profile, lets the player's stored level replace it, and
 * then applies shaders and resolution. Cameras and scene detail are not part of that routine; they
 * are set through their own static methods. The profile itself lives in `RenderProfileManager`,
 * reached through the static `rpm`, and changes of resolution are only noted until `Tick` carries
 * them out.
 */
#include "presentation/render/render_manager.h"

#include "core/utils.h"
#include "engine/assets/scene_loading.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/scene/frame.h"
#include "platform/device/screen.h"
#include "platform/services/crash_reports.h"
#include "platform/storage/preferences.h"
#include "presentation/render/player_gfx_level.h"
#include "presentation/render/post_effects_controller.h"
#include "presentation/render/render_profile_manager.h"

using platform::Screen;

namespace {

// An index into the engine's list of quality levels, used when a profile names a level that is not
// in that list.
constexpr int FallbackQualityLevel = 3;

/// Each keyword is on while its feature is off.
constexpr std::pair<std::string_view, bool RenderProfile::*> OffKeywords[] = {
    {"CHR_REFLECTION_OFF", &RenderProfile::character_reflections},
    {"CHR_FRESNEL_OFF", &RenderProfile::character_fresnel},
    {"CHR_SPECULAR_OFF", &RenderProfile::character_specular},
    {"CHR_EMISSIVE_OFF", &RenderProfile::character_emissive},
    {"CHR_NORMALMAP_OFF", &RenderProfile::character_normalmap},
    {"ENV_REFLECTION_OFF", &RenderProfile::enviro_reflections},
    {"ENV_FRESNEL_OFF", &RenderProfile::enviro_fresnel},
    {"ENV_SPECULAR_OFF", &RenderProfile::enviro_specular},
    {"ENV_EMISSIVE_OFF", &RenderProfile::enviro_emissive},
    {"ENV_NORMALMAP_OFF", &RenderProfile::enviro_normalmap},
    {"ENV_FOG_OFF", &RenderProfile::enviro_fog},
    {"ENV_VERTEX_ANIMATION_OFF", &RenderProfile::enviro_vertex_animation},
};

// Both values are static and would otherwise outlast the manager that set them.
const engine::ShutdownStep ForgetProfile{[] {
    RenderManager::particleDetail = RenderManager::ParticleDetail::PARTICLEDETAIL_IGNORE;
    RenderManager::setupComplete = false;
}};

// The match is exact, and whatever is neither "High" nor "Medium" counts as low, including "Off"
// and an empty text.
RenderManager::ParticleDetail DetailNamed(std::string_view level)
{
    using enum RenderManager::ParticleDetail;
    if (level == "High")
        return PARTICLEDETAIL_HIGH;
    return level == "Medium" ? PARTICLEDETAIL_MEDIUM : PARTICLEDETAIL_LOW;
}

/// The camera that films an opening chest keeps the effects that its template gives it.
bool FollowsProfile(const Ref<engine::Camera>& camera)
{
    const Ref<SceneObject> parent = camera->Object()->Parent();
    return camera->GetComponent<PostEffectsController>() && !(parent && parent->Name() == "PVPChestCam(Clone)");
}

}  // namespace

void RenderManager::OnCreated()
{
    setupComplete = false;
    // The size must be read before any cap is applied, because `CapResolution` measures against it
    // and `OriginalResolution` returns to it.
    originalScreenWidth = Screen::Width();
    originalScreenHeight = Screen::Height();
    originalAspectRatio = Screen::Aspect();
    // This has to precede the routine, which reads `rpm` without a check.
    rpm = GetOrAddComponent<RenderProfileManager>();
    engine::SceneLoaded.Add(this, &RenderManager::FindAlphas);
    StartRoutine(ApplyFirstProfile());
}

Routine RenderManager::ApplyFirstProfile()
{
    while (!rpm->ServerProfile)
        co_await EndOfFrame();

    // The quality level follows the device, whatever level the player has chosen.
    SetQualityLevelByName(rpm->ServerProfile->system_quality);
    // A stored level that yields no profile leaves the server's or the guessed one in force.
    if (platform::Preferences::HasKey(PlayerGFXLevel::kPlayerGFXLevelSetting)) {
        if (const Ptr<RenderProfile> chosen = PlayerGFXLevel::GetProfileFromStoredLevel())
            rpm->ServerProfile = chosen;
    }
    SetupShadersFromRenderProfile(*rpm->ServerProfile);
    SetupResolutionFromRenderProfile(*rpm->ServerProfile);
    platform::CrashReports::SetCustomKey("Render Profile", rpm->ServerProfile->_id);
    // Until this is set, `TakeAnswer` accepts a profile even if the player has stored a level,
    // since the loop above cannot end without one.
    setupComplete = true;
}

void RenderManager::Tick()
{
    // Reading the flag also clears it, so a request sets the resolution once and not in every
    // frame.
    if (std::exchange(changeResolution, false))
        Screen::SetResolution(desiredScreenWidth, desiredScreenHeight, true);
}

void RenderManager::FindAlphas()
{
    alphasGeoGroup = Utils::FindSceneObject("Alphas");
}

Ptr<RenderProfile> RenderManager::ActiveProfile()
{
    if (!rpm->ServerProfile) {
        // The guess is stored, not just returned, so it also ends the wait in `ApplyFirstProfile`.
        rpm->ServerProfile = New<RenderProfile>();
        rpm->ServerProfile->BestGuess();
    }
    return rpm->ServerProfile;
}

// This only stores the profile. Nothing changes on screen until the setup methods are called with
// it.
void RenderManager::SetActiveProfile(Ptr<RenderProfile> profile)
{
    rpm->ServerProfile = std::move(profile);
}

void RenderManager::SetupShadersFromRenderProfile(const RenderProfile& profile)
{
    SetShaderKeyword("SHADOWS_ON", profile.postfx_shadows);
    // The sense is reversed here: `enviro_fog` false switches `ENV_FOG_OFF` on. `SHADOWS_ON` above
    // follows its feature directly.
    for (const auto& [keyword, feature] : OffKeywords)
        SetShaderKeyword(keyword, !(profile.*feature));
    particleDetail = DetailNamed(profile.fx_particles);
}

// Needs a living instance. A profile with height 0 is capped at 1080 lines, which lowers a
// 1440-line screen and leaves a 720-line one alone.
void RenderManager::SetupResolutionFromRenderProfile(const RenderProfile& profile)
{
    const int lines = profile.ScreenHeight();
    Instance()->CapResolution(static_cast<float>(lines > 0 ? lines : kMaxVerticalLines));
}

void RenderManager::SetupAnyCameraFromRenderProfile(const RenderProfile& profile, bool sceneChange)
{
    for (const Ref<engine::Camera>& camera : engine::Camera::All().FindAll(FollowsProfile))
        SetupCameraFromRenderProfile(camera, profile, sceneChange);
}

void RenderManager::SetupCameraFromRenderProfile(
    const Ref<engine::Camera>& camera, const RenderProfile& profile, bool sceneChange)
{
    if (sceneChange)
        lensFlareObject = Utils::FindSceneObject("LensFlareSetup", camera->Object());
    // The flare is handled before the controller is looked up, so it follows the profile even for
    // a camera without post effects.
    if (lensFlareObject)
        lensFlareObject->SetActive(profile.fx_flare);

    const Ref<PostEffectsController> effects = camera->GetComponent<PostEffectsController>();
    if (!effects)
        return;
    effects->enableBloom = profile.postfx_bloom;
    effects->enableVignette = profile.postfx_vignette;
    effects->enableDistortion = profile.postfx_distortion;
    effects->enableShadows = profile.postfx_shadows;
    // The keyword is global while the flag above belongs to one controller; both are written from
    // the same field to keep them in step.
    SetShaderKeyword("SHADOWS_ON", profile.postfx_shadows);
    effects->SetEnabled(effects->IsUsed());
}

void RenderManager::SetupSceneFromRenderProfile(const RenderProfile& profile)
{
    // Only the exact text "Low" hides the group.
    if (alphasGeoGroup)
        alphasGeoGroup->SetActive(profile.enviro_detail != "Low");
}

void RenderManager::SetupAnyCameraFromServerProfile(bool sceneChange)
{
    if (rpm && rpm->ServerProfile)
        SetupAnyCameraFromRenderProfile(*rpm->ServerProfile, sceneChange);
}

void RenderManager::SetupSceneFromServerProfile()
{
    if (rpm && rpm->ServerProfile)
        SetupSceneFromRenderProfile(*rpm->ServerProfile);
}

void RenderManager::SetQualityLevelByName(std::string_view name)
{
    const int level = List<std::string>(engine::Quality::Names()).IndexOf(std::string(name));
    engine::Quality::SetLevel(level >= 0 ? level : FallbackQualityLevel);
}

void RenderManager::SetShaderKeyword(std::string_view keyword, bool on)
{
    engine::ShaderGlobals().SetKeyword(keyword, on);
}

void RenderManager::ChangeResolution(int width, int height)
{
    desiredScreenWidth = width;
    desiredScreenHeight = height;
    changeResolution = true;
}

// The cap is compared with the original height, not the present one. On a 2880 by 1440 screen,
// 1080 asks for 2160 by 1080, even after a cap of 720. A cap of 1440 or more asks for nothing and
// leaves the present size.
void RenderManager::CapResolution(float height)
{
    if (const int lines = base::CeilToInt(height); lines < originalScreenHeight)
        ChangeResolution(base::CeilToInt(originalAspectRatio * height), lines);
}

void RenderManager::OriginalResolution()
{
    ChangeResolution(originalScreenWidth, originalScreenHeight);
}
