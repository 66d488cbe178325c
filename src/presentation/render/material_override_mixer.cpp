/*
 * Lays the last registered override over the renderer's own materials on each tick, and puts the
 * normal values back when none is left. Init keeps a copy of every material's values, and Evaluate
 * blends from those copies, not from what the materials show, so nothing builds up from frame to
 * frame. Tracks register first and then drive the mix and the time through the setters.
 */
#include "presentation/render/material_override_mixer.h"

#include "base/type.h"

void MaterialOverrideMixer::Describe(base::Type<MaterialOverrideMixer>& type)
{
    type.Base<Component>().OptionalField("ThisRenderer", &MaterialOverrideMixer::ThisRenderer);
}

void MaterialOverrideMixer::Init()
{
    if (!ThisRenderer)
        ThisRenderer = GetComponent<engine::Renderer>();
    if (!ThisRenderer)
        return;

    OverrideMaterials = ThisRenderer->OwnMaterials();
    // Done before the copies are taken, because Evaluate pairs OverrideMaterials and
    // OriginalProperties by index.
    OverrideMaterials.RemoveAll([](const Ptr<engine::Material>& material) { return !material; });
    OriginalProperties.Clear();
    for (const Ptr<engine::Material>& material : OverrideMaterials) {
        material->Name += " Instance";
        OriginalProperties.emplace_back().CopyFromMaterial(*material);
    }
    copyOriginalPropertiesNextFrame = true;
}

void MaterialOverrideMixer::RegisterNewOverride(const Ref<Component>& track, const Ptr<MaterialProperties>& props)
{
    OverridePropertyRegistry.Add({track, props});
}

void MaterialOverrideMixer::UnregisterOverride(
    const Ref<Component>& track, const Ptr<MaterialProperties>& props, float seconds)
{
    if (!IsAlive() || OverridePropertyRegistry.IsEmpty())
        return;
    const Override leaving{track, props};
    const bool isActive = Object()->IsActiveInHierarchy();
    // A length of 0 must not reach FadeToNormal, which divides by it. The override stays
    // registered while it fades, so that Evaluate goes on showing it.
    if (seconds != 0 && OverridePropertyRegistry.Count() == 1 && isActive) {
        StartRoutine(FadeToNormal(leaving, seconds));
        return;
    }

    // Asked before the removal, since afterwards another entry is at the back. Losing an override
    // from lower down changes nothing on screen, so it starts no fade-in.
    const bool wasOnTop = OverridePropertyRegistry.back() == leaving;
    OverridePropertyRegistry.Remove(leaving);
    if (wasOnTop && isActive && !OverridePropertyRegistry.IsEmpty())
        SetupFadeIn();
}

Routine MaterialOverrideMixer::FadeToNormal(Override leaving, float seconds)
{
    const float end = engine::Time::Real() + seconds;
    // A second override ends the fade early, and the mix is then left to the newcomer. With 0.5 of
    // 2 seconds to go, the mix is 0.25.
    while (engine::Time::Real() < end && OverridePropertyRegistry.Count() <= 1) {
        OverrideMix = (end - engine::Time::Real()) / seconds;
        co_await EndOfFrame();
    }
    OverridePropertyRegistry.Remove(leaving);
}

bool MaterialOverrideMixer::IsOnTop(const Ref<Component>& track) const
{
    return !OverridePropertyRegistry.IsEmpty() && OverridePropertyRegistry.back().track == track;
}

void MaterialOverrideMixer::SetOverrideMix(const Ref<Component>& track, float mix)
{
    if (IsOnTop(track))
        OverrideMix = mix;
}

void MaterialOverrideMixer::SetNormalizedTime(const Ref<Component>& track, float time)
{
    if (IsOnTop(track))
        NormalizedTime = time;
}

void MaterialOverrideMixer::SetOverrideMixAndNormalizedTime(const Ref<Component>& track, float mix, float time)
{
    SetOverrideMix(track, mix);
    SetNormalizedTime(track, time);
}

void MaterialOverrideMixer::SetupFadeIn()
{
    _fadeInElapsed = 0;
    _lastFadeInTime = engine::Time::Real();
}

float MaterialOverrideMixer::StepFadeIn()
{
    const float now = engine::Time::Real();
    // The exchange stores the present time while giving back the previous one. Half a second after
    // SetupFadeIn the progress is 0.5, and its square lets 0.25 of the mix through.
    _fadeInElapsed = std::min(_fadeInElapsed + now - std::exchange(_lastFadeInTime, now), kFadeInSeconds);
    const float progress = _fadeInElapsed / kFadeInSeconds;
    return progress * progress;
}

void MaterialOverrideMixer::Evaluate()
{
    if (OverrideMaterials.IsEmpty())
        return;

    if (!OverridePropertyRegistry.IsEmpty()) {
        const float amount = OverrideMix * StepFadeIn();
        for (int index = 0; index < OverrideMaterials.Count(); ++index) {
            OriginalProperties[index].LerpTo(_blended, *OverridePropertyRegistry.back().props, amount, NormalizedTime);
            _blended.CopyToMaterial(*OverrideMaterials[index]);
        }
        // Set again on each pass with an override, so the first pass without one restores the
        // normal values, once. After that the materials are left alone.
        copyOriginalPropertiesNextFrame = true;
    } else if (std::exchange(copyOriginalPropertiesNextFrame, false)) {
        for (int index = 0; index < OverrideMaterials.Count(); ++index)
            OriginalProperties[index].CopyToMaterial(*OverrideMaterials[index]);
    }
}
