/*
 * Registers the track and keeps the book of running effects by instance id, which spawn events
 * fill and UnRegisterFXInstance empties.
 */
#include "fx/tracks/fx_ec_track.h"

#include "base/type.h"
#include "fx/core/fx.h"
#include "fx/events/fx_spawn_ec_event.h"

REGISTER_TYPE(FXECTrack);

void FXECTrack::RegisterFXInstance(const FXSpawnECEvent& event)
{
    activeFX.TryAdd(event.instanceId, event.instance);
}

void FXECTrack::UnRegisterFXInstance(std::string_view id)
{
    if (const Ref<FX> effect = activeFX.Get(id)) {
        effect->loop = false;
        effect->Stop();
    }
    // Runs even when no effect was found, so the id is free again afterwards.
    activeFX.Remove(id);
}
