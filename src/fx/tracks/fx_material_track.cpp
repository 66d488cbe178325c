/*
 * Lends the track's material properties to each override mixer found under the effect's target,
 * and drives their strength over time. Initialize collects the mixers and registers the override,
 * UpdateTrack sets its mix, and ClearPrefab takes it back. The track itself is the key in all
 * three calls.
 */
#include "fx/tracks/fx_material_track.h"

#include "base/type.h"
#include "fx/core/fx_base.h"
#include "presentation/render/render_globals.h"

void FXMaterialTrack::Describe(base::Type<FXMaterialTrack>& type)
{
    type.Base<FXTrack>()
        .Field("propertyList", &FXMaterialTrack::propertyList)
        .Field("fadeOutTime", &FXMaterialTrack::fadeOutTime)
        .Field("overrideMix", &FXMaterialTrack::overrideMix);
}

void FXMaterialTrack::Initialize()
{
    FXTrack::Initialize();
    const Ref<SceneObject> target = parentContainer ? parentContainer->targetEntity : nullptr;
    mixerList.Clear();
    if (target)
        mixerList = target->GetComponentsInChildren<MaterialOverrideMixer>();
    for (const Ref<MaterialOverrideMixer>& mixer : mixerList)
        mixer->RegisterNewOverride(this, propertyList);
    // Sets the mix for the effect's start at once, without waiting for the first update.
    UpdateTrack(0);
}

void FXMaterialTrack::ClearPrefab()
{
    FXTrack::ClearPrefab();
    // The list is emptied before the loop, so a second call finds no mixer to unregister from.
    for (const Ref<MaterialOverrideMixer>& mixer : std::exchange(mixerList, {})) {
        // A figure, and its mixer with it, can be gone before the effect ends.
        if (mixer)
            mixer->UnregisterOverride(this, propertyList, fadeOutTime);
    }
}

void FXMaterialTrack::UpdateTrack(float time)
{
    if (!IsActive())
        return;
    FXTrack::UpdateTrack(time);
    const std::optional<float> t = NormalizedTime(time);
    if (!t || !parentContainer->targetEntity || !RenderGlobals::Instance())
        return;
    for (const Ref<MaterialOverrideMixer>& mixer : mixerList) {
        if (mixer)
            mixer->SetOverrideMixAndNormalizedTime(this, overrideMix.Evaluate(*t), *t);
    }
}
