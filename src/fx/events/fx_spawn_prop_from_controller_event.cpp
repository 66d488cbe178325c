/*
 * Copies a prop that the figure already carries and places the copy by the FXTransform of the
 * track's instance. FindOriginal looks the prop up in the figure's FXPropController, and
 * FXPropManager makes and keeps the copy.
 */
#include "fx/events/fx_spawn_prop_from_controller_event.h"

#include "base/type.h"
#include "core/utils.h"
#include "fx/props/fx_prop_controller.h"
#include "fx/props/fx_prop_manager.h"
#include "presentation/render/material_override_mixer.h"

void FXSpawnPropFromControllerEvent::Describe(base::Type<FXSpawnPropFromControllerEvent>& type)
{
    type.Base<FXEvent>()
        .Field("propIndex", &FXSpawnPropFromControllerEvent::propIndex)
        .Field("propId", &FXSpawnPropFromControllerEvent::propId);
}

// The object must not be null, since its own tag is read first.
Ref<SceneObject> FXSpawnPropFromControllerEvent::FindFirstWithTag(std::string_view tag, const Ref<SceneObject>& object)
{
    return object->Tag() == tag ? object : Utils::FindParentWithTag(object, tag);
}

void FXSpawnPropFromControllerEvent::StartEvent()
{
    const Ref<FXPropManager> props = FXPropManager::Instance();
    const Ref<FXTransform> placement = InstanceComponent<FXTransform>();
    const Ref<SceneObject> original = FindOriginal();
    // Everything is checked before RegisterProp, because that call already creates the copy and
    // takes the id. A later failure would leave an unplaced copy in the scene.
    const Ref<SceneObject> copy = props && placement && original ? props->RegisterProp(original, propId) : nullptr;
    if (!copy)
        return;
    copy->GetOrAddComponent<FXTransform>()->Initialize(*placement->transformInfo);
    copy->SetActive(true);
    if (const Ref<MaterialOverrideMixer> mixer = copy->GetComponentInChildren<MaterialOverrideMixer>())
        mixer->SetEnabled(false);
}

// The listed object may be just a part of the prop, so the search climbs to the one tagged as the
// prop. An index outside the list or an empty entry gives null.
Ref<SceneObject> FXSpawnPropFromControllerEvent::FindOriginal() const
{
    const Ref<FXPropTrack> track = parentTrack.As<FXPropTrack>();
    const Ref<FXPropController> controller = track ? track->TargetProps() : nullptr;
    if (!controller || !controller->propList.HasIndex(propIndex))
        return nullptr;
    const Ref<SceneObject> prop = controller->propList[propIndex].propTransform;
    return prop ? FindFirstWithTag(PROP_TAG, prop) : nullptr;
}
