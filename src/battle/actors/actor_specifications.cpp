/*
 * Lists the fields of ActorSpecifications under string names and answers whether one of its
 * cinematics can play. Describe names Component as the base and pairs each string with a member
 * pointer, so that code holding the type description can reach the fields by name.
 * CanPlayCinematic reads the Cinematics list and changes nothing.
 */
#include "battle/actors/actor_specifications.h"

#include "base/type.h"
#include "fx/actor/actor_cinematic.h"

// A field added to the class stays unknown to the type description until it gets a line here. The
// string is the name it is found by, so renaming the member alone leaves that name as it was.
void ActorSpecifications::Describe(base::Type<ActorSpecifications>& type)
{
    type.Base<Component>()
        .Field("Cinematics", &ActorSpecifications::Cinematics)
        .Field("RunToStartingPosition", &ActorSpecifications::RunToStartingPosition)
        .Field("VictoryMove", &ActorSpecifications::VictoryMove)
        .Field("LossMove", &ActorSpecifications::LossMove)
        .Field("HasBattleIntro", &ActorSpecifications::HasBattleIntro)
        .Field("UseUniqueSequenceForIntro", &ActorSpecifications::UseUniqueSequenceForIntro)
        .Field("UniqueIntroSequence", &ActorSpecifications::UniqueIntroSequence)
        .Field("UniqueIntroMove", &ActorSpecifications::UniqueIntroMove)
        .Field("UseDeathFadeOut", &ActorSpecifications::UseDeathFadeOut)
        .Field("HasIntroECFX", &ActorSpecifications::HasIntroECFX)
        .Field("HasFightStartTaunt", &ActorSpecifications::HasFightStartTaunt)
        .Field("IntroUIDelay", &ActorSpecifications::IntroUIDelay)
        .Field("DeathFadeOutTime", &ActorSpecifications::DeathFadeOutTime)
        .Field("DeathFadeOutDist", &ActorSpecifications::DeathFadeOutDist)
        .Field("DeathFadeOutMoveTime", &ActorSpecifications::DeathFadeOutMoveTime)
        .Field("DeathFadeInMoveTime", &ActorSpecifications::DeathFadeInMoveTime)
        .Field("UniqueReviveSequence", &ActorSpecifications::UniqueReviveSequence)
        .Field("HasIdleTimeout", &ActorSpecifications::HasIdleTimeout)
        .Field("EffortOverride", &ActorSpecifications::EffortOverride)
        .Field("UseTargetReticle", &ActorSpecifications::UseTargetReticle);
}

// One willing cinematic is enough. Empty entries are skipped, and an empty list gives false.
bool ActorSpecifications::CanPlayCinematic(const std::string& id, const std::string& lvl) const
{
    return Cinematics.Any(
        [&](const Ptr<ActorCinematic>& cinematic) { return cinematic && cinematic->CanPlay(id, lvl); });
}
