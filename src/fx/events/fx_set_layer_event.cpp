/*
 * Sets the render layer of the track's instance when the event starts, for its children too if
 * asked; without an instance nothing happens.
 */
#include "fx/events/fx_set_layer_event.h"

#include "base/type.h"
#include "core/utils.h"

void FXSetLayerEvent::Describe(base::Type<FXSetLayerEvent>& type)
{
    type.Base<FXEvent>()
        .Field("layer", &FXSetLayerEvent::layer)
        .Field("includeChildren", &FXSetLayerEvent::includeChildren);
}

void FXSetLayerEvent::StartEvent()
{
    if (const Ref<SceneObject> instance = Instance())
        Utils::SetLayer(instance, layer, includeChildren);
}
