/*
 * Chooses whether the rig's or the UI camera's post effects run, and feeds the chosen controller
 * its values. Registration, requests for UI effects and the force-off flag all end in
 * `EnablePostEffectsOnUICamera`, which looks up a missing controller and hands the pair to
 * `MakeActive`. The choice is kept in `ActivePostEffectsController`, on which `FeedPostEffects`
 * and the shadow accessors work. While that is empty, setters and feeding do nothing and getters
 * answer false.
 */
#include "base/text.h"
#include "engine/render/camera.h"
#include "presentation/render/post_effects_controller.h"
#include "presentation/render/render_globals.h"
#include "ui/framework/windows/windows_manager.h"

using engine::Camera;

namespace {

constexpr std::string_view RigName = "SuperCam";
constexpr std::string_view UICameraName = "UICamera";

Ref<PostEffectsController> ControllerOn(const Ref<engine::Entity>& owner)
{
    return owner ? owner->GetComponent<PostEffectsController>() : nullptr;
}

Ref<Camera> CameraNamed(std::string_view part)
{
    return Camera::All().Find(
        [part](const Ref<Camera>& camera) { return base::Contains(camera->Object()->Name(), part); });
}

Ref<PostEffectsController> FindRigController()
{
    const Ref<PostEffectsController> onMainCamera = ControllerOn(Camera::Main());
    return onMainCamera ? onMainCamera : ControllerOn(CameraNamed(RigName));
}

// The first camera found decides: if the windows manager has a UI camera without a controller, the
// result is empty and the searches by name are not tried.
Ref<PostEffectsController> FindUICameraController()
{
    if (const Ref<WindowsManager> windows = WindowsManager::Instance(); windows && windows->GetUICamera())
        return ControllerOn(windows->GetUICamera());
    if (const Ref<Camera> camera = CameraNamed(UICameraName))
        return ControllerOn(camera);
    return ControllerOn(SceneObject::Find("MainUI/UICamera"));
}

}  // namespace

void RenderGlobals::PostEffectsMixer::SetOverrideChannel(OverrideChannel channel, float oValue, float mix)
{
    const auto index = static_cast<size_t>(channel);
    overrideValue.at(index) = oValue;
    overrideMix.at(index) = mix;
}

// Blends the channels in index order, so a later one covers the earlier ones. Mix 0 leaves the
// value and mix 1 replaces it. Base 1 with channel 0 at value 3 and mix 0.5 gives 2; channel 1 at
// value 0 and mix 0.25 then gives 1.5.
float RenderGlobals::PostEffectsMixer::Evaluate(float baseValue) const
{
    float value = baseValue;
    for (size_t channel = 0; channel < overrideMix.size(); ++channel)
        value = base::Lerp(value, overrideValue[channel], overrideMix[channel]);
    return value;
}

void RenderGlobals::RegisterPostEffectsController(const Ref<PostEffectsController>& controller)
{
    const std::string& name = controller->Object()->Name();
    if (base::Contains(name, RigName))
        SuperCamPostEffectsController = controller;
    else if (base::Contains(name, UICameraName))
        UICameraPostEffectsController = controller;
    else
        return;
    // Makes the choice again, so that a newcomer is taken into account at once and not at the next
    // request.
    EnablePostEffectsOnUICamera(PfxOnUICamera());
}

void RenderGlobals::SetPfxOnUICamera(bool raise)
{
    // Requests are counted, so two raises need two releases. The floor of 0 keeps a surplus
    // release from cancelling a later raise.
    pfxOnUICameraRequests = std::max(pfxOnUICameraRequests + (raise ? 1 : -1), 0);
    EnablePostEffectsOnUICamera(PfxOnUICamera());
}

void RenderGlobals::SetForceUIPfxOff(bool off)
{
    forceUIPfxOff = off;
    EnablePostEffectsOnUICamera(PfxOnUICamera());
}

void RenderGlobals::EnablePostEffectsOnUICamera(bool enable)
{
    // When no UI controller can be found, control falls through to the rig's, so a request for UI
    // effects does not by itself switch the rig's off.
    if (enable && !forceUIPfxOff) {
        if (!UICameraPostEffectsController)
            UICameraPostEffectsController = FindUICameraController();
        if (UICameraPostEffectsController)
            return MakeActive(UICameraPostEffectsController, SuperCamPostEffectsController);
    }
    if (!SuperCamPostEffectsController)
        SuperCamPostEffectsController = FindRigController();
    if (SuperCamPostEffectsController)
        MakeActive(SuperCamPostEffectsController, UICameraPostEffectsController);
}

void RenderGlobals::MakeActive(const Ref<PostEffectsController>& controller, const Ref<PostEffectsController>& other)
{
    ActivePostEffectsController = controller;
    controller->SetEnabled(true);
    if (other)
        other->SetEnabled(false);
}

void RenderGlobals::FeedPostEffects() const
{
    const Ref<PostEffectsController> effects = ActivePostEffectsController;
    if (!effects)
        return;
    effects->distortionScale = DistortionMixer.Evaluate(DistortionIntensity);
    // Both mixers start from the same base, and the master mix blends their results: 2 from the
    // scene's and 4 from the UI's at a mix of 0.25 give 2.5.
    effects->intensity
        = base::Lerp(BloomMixer.Evaluate(BloomIntensity), UIBloomMixer.Evaluate(BloomIntensity), UIEffectsMasterMix);
    effects->Darkness = base::Lerp(
        VignetteMixer.Evaluate(VignetteDarkness), UIVignetteMixer.Evaluate(VignetteDarkness), UIEffectsMasterMix);
}

bool RenderGlobals::EnableShadows() const
{
    return ActivePostEffectsController && ActivePostEffectsController->enableShadows;
}

// The flag lives on the active controller alone: it is not remembered when there is none, nor
// carried over when the other one becomes active.
void RenderGlobals::SetEnableShadows(bool on)
{
    if (ActivePostEffectsController)
        ActivePostEffectsController->enableShadows = on;
}

bool RenderGlobals::BlitShadowsOnly() const
{
    return ActivePostEffectsController && ActivePostEffectsController->blitShadowsOnly;
}

void RenderGlobals::SetBlitShadowsOnly(bool on)
{
    if (ActivePostEffectsController)
        ActivePostEffectsController->blitShadowsOnly = on;
}
