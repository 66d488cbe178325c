/*
 * Starts the instance's particle system from a clean state, follows the track's time in edit mode
 * and stops it on reset. The isActive flag links start and reset.
 */
#include "fx/events/fx_spawn_particle_event.h"

#include "app/setup.h"
#include "base/log.h"
#include "base/type.h"
#include "fx/core/fx.h"
#include "fx/core/fx_globals.h"
#include "fx/core/fx_particle_transform.h"

REGISTER_TYPE(FXSpawnParticleEvent);

void FXSpawnParticleEvent::StartEvent()
{
    ps = InstanceComponent<ParticleSystem>();
    // A system still playing is left alone. In the main game a general effect that loops also
    // skips this until a reset clears isActive.
    if (!ps || ps->IsPlaying() || (isActive && Effect()->IsExactly<FX>()))
        return;
    // Needed because a reset leaves the emission off, and Play alone would not turn it back on.
    ps->EmissionEnabled = true;
    ps->Stop();
    ps->Clear();
    ps->Play();
    // Takes the parent's rotation at this start as the one to lock to.
    if (const Ref<FXParticleTransform> transform = InstanceComponent<FXParticleTransform>())
        transform->CheckLock();
    if (Setup::mainGame)
        isActive = true;
}

void FXSpawnParticleEvent::UpdateEvent(float time)
{
    if (FXGlobals::editMode && ps)
        ps->Simulate(time - TriggerTime);
}

void FXSpawnParticleEvent::ResetEvent()
{
    base::LogInfo("FXSpawnParticleEvent: Reset Event");
    if (!Instance())
        return;
    isActive = false;
    // Sets the transform's clock back to 0, so that its curves and spin begin anew.
    if (const Ref<FXTransform> transform = InstanceComponent<FXTransform>())
        transform->Clear();
    if (ps) {
        ps->EmissionEnabled = false;
        ps->Stop();
        ps->Clear();
    }
}
