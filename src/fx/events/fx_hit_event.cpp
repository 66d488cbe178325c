/*
 * Passes its start on to the owning Move as a hit; in another kind of effect it does nothing.
 */
#include "fx/events/fx_hit_event.h"

#include "base/type.h"
#include "fx/core/move.h"

void FXHitEvent::Describe(base::Type<FXHitEvent>& type)
{
    type.Base<FXEvent>().Field("hitPercentage", &FXHitEvent::hitPercentage);
}

void FXHitEvent::StartEvent()
{
    if (const Ref<Move> move = Effect().As<Move>())
        move->FireHitEvent();
}
