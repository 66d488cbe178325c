/*
 * Describes the two projectile templates as optional fields, on top of what FXTrack describes.
 */
#include "fx/tracks/fx_projectile_track.h"

#include "base/type.h"

void FXProjectileTrack::Describe(base::Type<FXProjectileTrack>& type)
{
    type.Base<FXTrack>()
        .OptionalField("flightProjectile", &FXProjectileTrack::flightProjectile)
        .OptionalField("hitProjectile", &FXProjectileTrack::hitProjectile);
}
