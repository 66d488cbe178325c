/*
 * Switches emission on the trail of the track's instance. Lifetime is written only when emission
 * starts, so ending a trail leaves its earlier lifetime in force.
 */
#include "fx/events/fx_trail_event.h"

#include "base/type.h"
#include "engine/render/trail_renderer.h"

void FXTrailEvent::Describe(base::Type<FXTrailEvent>& type)
{
    type.Base<FXEvent>().Field("lifeTime", &FXTrailEvent::lifeTime).Field("emit", &FXTrailEvent::emit);
}

void FXTrailEvent::StartEvent()
{
    const Ref<engine::TrailRenderer> trail = InstanceComponent<engine::TrailRenderer>();
    if (!trail)
        return;
    trail->Emitting = emit;
    if (emit)
        trail->Lifetime = lifeTime;
}
