/*
 * Decides whether an actor's cinematic may play, and carries it out through the actor's animation
 * control. CanPlay applies the filters for id, level, wave and quality, and one that is not set
 * lets everything pass. Play keeps its target so that Stop can take the move overrides back from
 * the same actor. A new Play replaces that target, so one cinematic object serves one actor at a
 * time.
 */
#include "fx/actor/actor_cinematic.h"

#include "base/log.h"
#include "base/text.h"
#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "fx/actor/actor_animation_control.h"
#include "presentation/camera/super_cam_manager.h"
#include "presentation/render/render_profile_manager.h"

// A QualitySetting stores a place in this list, so moving an entry changes what existing settings
// mean.
const List<std::string> ActorCinematic::QUALITIES = {"Any", "Low", "Medium", "High", "VeryHigh"};

void ActorCinematic::LevelFilter::Describe(base::Type<LevelFilter>& type)
{
    type.Field("Level", &LevelFilter::Level);
}

void ActorCinematic::QualitySetting::Describe(base::Type<QualitySetting>& type)
{
    type.Field("QualityRequirementIndex", &QualitySetting::QualityRequirementIndex);
}

void ActorCinematic::Describe(base::Type<ActorCinematic>& type)
{
    type.Field("ID", &ActorCinematic::ID)
        .Field("LevelFilters", &ActorCinematic::LevelFilters)
        .Field("Priority", &ActorCinematic::Priority)
        .Field("Duration", &ActorCinematic::Duration)
        .Field("PlaySequence", &ActorCinematic::PlaySequence)
        .OptionalField("Sequence", &ActorCinematic::Sequence)
        .Field("PlayAnimState", &ActorCinematic::PlayAnimState)
        .Field("HideUntilPlayed", &ActorCinematic::HideUntilPlayed)
        .Field("LimitByWave", &ActorCinematic::LimitByWave)
        .Field("Wave", &ActorCinematic::Wave)
        .Field("AnimStateIndex", &ActorCinematic::AnimStateIndex)
        .Field("OverrideMove", &ActorCinematic::OverrideMove)
        .Field("MoveOverrides", &ActorCinematic::MoveOverrides)
        .Field("QualitySettings", &ActorCinematic::QualitySettings);
}

bool ActorCinematic::CanPlay(std::string_view id, std::string_view lvl) const
{
    if ((!id.empty() && id != ID) || (!lvl.empty() && !CanPlayOnLevel(lvl)))
        return false;
    // The battle manager is asked only for a cinematic that is limited to a wave, so the others
    // can be tested without a battle.
    if (LimitByWave && !CanPlayOnWave(BattleManager::Instance()->CurrentWaveIndex))
        return false;
    return QualitySettings.IsEmpty() || CanPlayOnQuality(EnvironmentDetail());
}

std::string ActorCinematic::EnvironmentDetail()
{
    // Without a profile, as in the battle simulator, only a cinematic for any quality plays.
    const Ref<RenderProfileManager> profiles = RenderProfileManager::Instance();
    return profiles && profiles->ServerProfile ? profiles->ServerProfile->enviro_detail : "";
}

bool ActorCinematic::CanPlayOnLevel(std::string_view level) const
{
    return LevelFilters.IsEmpty()
        || LevelFilters.Any([level](const LevelFilter& filter) { return base::EqualsIgnoreCase(filter.Level, level); });
}

bool ActorCinematic::CanPlayOnQuality(std::string_view quality) const
{
    // The levels are not ranked: a setting of High does not admit VeryHigh, which needs a setting
    // of its own.
    return QualitySettings.IsEmpty() || QualitySettings.Any([quality](const QualitySetting& setting) {
        return setting.QualityRequirement() == "Any" || base::EqualsIgnoreCase(setting.QualityRequirement(), quality);
    });
}

void ActorCinematic::Play(const Ref<ActorController>& target)
{
    if (!target)
        return;
    _target = target;
    const Ref<ActorAnimationControl> control = TargetControl();
    if (!control)
        return;

    // The overrides go in first, so that they are in force when the state starts.
    if (OverrideMove)
        control->AddMoveOverrides(MoveOverrides);
    // The index must lie within `ANIM_STATES`.
    if (PlayAnimState)
        control->Play(ActorAnimationControl::ANIM_STATES[AnimStateIndex]);
    // An actor without an animation control gets no camera sequence either, since the method has
    // returned by now.
    if (PlaySequence && Sequence)
        SuperCamManager::PlaySequence(Sequence->Name());
}

void ActorCinematic::Stop()
{
    // Without an earlier Play there is no target, and nothing happens.
    const Ref<ActorAnimationControl> control = _target ? TargetControl() : nullptr;
    // Takes away the records that are in the list now, so the list must stay as it was when Play
    // added them.
    if (control && OverrideMove)
        control->RemoveMoveOverrides(MoveOverrides);
}

Ref<ActorAnimationControl> ActorCinematic::TargetControl() const
{
    // Callers make sure that `_target` is set. They must also test the result, because after
    // logging it is still null.
    if (!_target->ActorAnimControl)
        base::LogError("Could not play actor cinematic {0} because actor animation control is null.", ID);
    return _target->ActorAnimControl;
}
