/*
 * Controls when a particle instance emits, how it ends, and where its placement aims. Initialize
 * and Reset silence it, Stop ends the emission, and FinalizeTransformInfo adds the track's target
 * and scale settings to a placement. The root's ParticleSystem is looked up anew in each call, so
 * a track without an instance does nothing.
 */
#include "fx/tracks/fx_particle_track.h"

#include "app/setup.h"
#include "base/type.h"
#include "core/utils.h"
#include "engine/particles/particle_system.h"
#include "fx/core/fx.h"
#include "fx/core/move.h"

void FXParticleTrack::Describe(base::Type<FXParticleTrack>& type)
{
    type.Base<FXTrack>()
        .Field("stopOnExit", &FXParticleTrack::stopOnExit)
        .Field("targetEnum", &FXParticleTrack::targetEnum)
        .Field("autoScale", &FXParticleTrack::autoScale)
        .Field("scaleOffset", &FXParticleTrack::scaleOffset)
        .Field("clear", &FXParticleTrack::clear);
}

void FXParticleTrack::Reset()
{
    FXTrack::Reset();
    Silence();
}

void FXParticleTrack::Initialize()
{
    FXTrack::Initialize();
    // With main events the particles must stay silent until an event starts them; without any,
    // they run from the start.
    if (HasMainEvents())
        Silence();
}

void FXParticleTrack::Stop()
{
    const Ref<ParticleSystem> root = InstanceComponent<ParticleSystem>();
    // With stopOnExit off, a Move or another subclass of FX leaves here, while a plain FX goes on.
    if (!root || !(stopOnExit || parentContainer->IsExactly<FX>()))
        return;
    // Nested systems have their own loop and emission switches, so each one is turned off.
    for (const Ref<ParticleSystem>& system : root->GetComponentsInChildren<ParticleSystem>()) {
        system->Loop = false;
        system->EmissionEnabled = false;
    }
    root->Stop();
    if (clear)
        root->Clear();
}

// Changes the info it was given and returns that same object. Only a Move goes on to
// SetParticleTarget.
Ptr<FXTransformInfo> FXParticleTrack::FinalizeTransformInfo(Ptr<FXTransformInfo> info)
{
    info->targetEnum = targetEnum;
    if (parentContainer.Is<Move>())
        SetParticleTarget(*info);
    return info;
}

void FXParticleTrack::SetParticleTarget(FXTransformInfo& info) const
{
    if (Setup::fromMenu) {
        // The container must be a Move here, which FinalizeTransformInfo checks before it calls.
        const Ptr<FXHitData> hit = parentContainer.As<Move>()->CurrentProjectileHit();
        if (!hit)
            return;
        // Without an object named "target" under the one to be hit, the placement keeps the
        // transform it had.
        if (const Ref<SceneObject> aim = hit->target ? Utils::FindSceneObject("target", hit->target) : nullptr)
            info.targetTransform = aim;
    }
    info.autoScale = autoScale;
    info.scaleOffset = scaleOffset;
}

bool FXParticleTrack::HasLifeLeft() const
{
    const Ref<ParticleSystem> root = InstanceComponent<ParticleSystem>();
    return root && root->HasLifeLeft();
}

void FXParticleTrack::Silence()
{
    if (const Ref<ParticleSystem> root = InstanceComponent<ParticleSystem>()) {
        root->Stop();
        root->Clear();
    }
}
