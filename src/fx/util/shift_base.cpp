/*
 * Runs a timer and turns it into _progress, from 0 to 1 or back. Activate starts a run, Tick
 * advances it through UpdateAction, and at the end of its life Deactivate decides whether to run
 * again, destroy the object or just rest.
 */
#include "fx/util/shift_base.h"

#include "base/type.h"
#include "fx/util/shift_root.h"

void ShiftBase::Describe(base::Type<ShiftBase>& type)
{
    type.Base<Component>()
        .Field("PlayOnStart", &ShiftBase::PlayOnStart)
        .Field("Lifetime", &ShiftBase::Lifetime)
        .Field("DestroyAtLifetimeEnd", &ShiftBase::DestroyAtLifetimeEnd)
        .Field("ConvertToScreenSpace", &ShiftBase::ConvertToScreenSpace)
        .Field("Loop", &ShiftBase::Loop)
        .Field("PingPong", &ShiftBase::PingPong)
        .Method("Init", &ShiftBase::Init)
        .Method("Activate", &ShiftBase::Activate)
        .Method("Deactivate", &ShiftBase::Deactivate);
}

void ShiftBase::Init()
{
    // Set before anything else, because Activate calls Init while this is false, and with
    // PlayOnStart the two would call each other without end.
    _initialized = true;
    _norm = 1;
    _initialPosition = Object()->Position();
    // A root scale of 0 is replaced by 1, so the factor is never zero.
    _screenScale = ConvertToScreenSpace && ShiftRoot::RootScale != 0 ? ShiftRoot::RootScale : 1;
    if (PlayOnStart)
        Activate();
}

void ShiftBase::Activate()
{
    if (!_initialized)
        Init();
    _lifeTimer = 0;
    ++_playCount;
    _active = true;
    _startTime = engine::Time::Now();
}

void ShiftBase::Deactivate()
{
    _active = false;
    // Loop repeats without limit. PingPong alone gives one return: the first run ends with a count
    // of 1 and plays again reversed, and the second ends with 2 and stops.
    if (Loop || (PingPong && _playCount <= 1)) {
        if (PingPong)
            _norm = -_norm;
        Activate();
    } else if (DestroyAtLifetimeEnd) {
        Destroy(Object());
    }
}

void ShiftBase::UpdateAction()
{
    _lifeTimer += engine::Time::Delta();
    // A Lifetime of 0 or less counts as done at once, without a division.
    const float done = Lifetime > 0 ? base::Clamp01(_lifeTimer / Lifetime) : 1;
    // With a Lifetime of 4 and 1 second gone, done is 0.25, so _progress is 0.25 forwards and 0.75
    // on the way back.
    _progress = _norm > 0 ? done : 1 - done;
    if (_lifeTimer > Lifetime)
        Deactivate();
}

void ShiftBase::Tick()
{
    if (_active)
        UpdateAction();
}
