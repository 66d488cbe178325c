/*
 * Prepares a prop instance that stays hidden until an event uses it, and gives access to the props
 * that the target figure carries. On cleanup it can restore the figure's props before the base
 * class clears the instance.
 */
#include "fx/tracks/fx_prop_track.h"

#include "base/type.h"
#include "fx/core/fx_base.h"
#include "fx/core/fx_globals.h"
#include "fx/props/fx_prop_controller.h"

void FXPropTrack::Describe(base::Type<FXPropTrack>& type)
{
    type.Base<FXTrack>().Field("restorePropsOnCleanup", &FXPropTrack::restorePropsOnCleanup);
}

void FXPropTrack::Initialize()
{
    FXTrack::Initialize();
    if (const Ref<SceneObject> prop = PrefabInstance()) {
        FXGlobals::MoveToCharacterLayer(prop);
        prop->SetActive(false);
    }
}

void FXPropTrack::ClearPrefab()
{
    if (const Ref<FXPropController> props = TargetProps(); props && restorePropsOnCleanup)
        props->RestorePropStates();
    FXTrack::ClearPrefab();
}

Ref<FXPropController> FXPropTrack::TargetProps() const
{
    // Looked up at each call, so the result follows the container's present target and may be
    // null.
    const Ref<SceneObject> target = parentContainer ? parentContainer->targetEntity : nullptr;
    return target ? target->GetComponent<FXPropController>() : nullptr;
}
