#pragma once

#include "engine/scene/scene_object.h"
#include "fx/actor/move_override_data.h"

class ActorAnimationControl;
class ActorController;

/// A short staged moment of one actor, such as its entrance: a state with a special move, and a camera sequence.
class ActorCinematic : public base::Object, public IRenderable {
public:
    /// A level on which the cinematic may play.
    struct LevelFilter : IRenderable {
        static void Describe(base::Type<LevelFilter>& type);

        std::string DisplayName() const override { return Level; }

        std::string Level;
    };

    /// A level of detail at which the cinematic may play.
    struct QualitySetting : IRenderable {
        static void Describe(base::Type<QualitySetting>& type);

        const std::string& QualityRequirement() const { return QUALITIES[QualityRequirementIndex]; }
        std::string DisplayName() const override { return QualityRequirement(); }

        int QualityRequirementIndex = 0;
    };

    static const List<std::string> QUALITIES;

    static void Describe(base::Type<ActorCinematic>& type);

    /// An empty id or level is not tested.
    bool CanPlay(std::string_view id, std::string_view lvl) const;
    bool CanPlayOnLevel(std::string_view level) const;
    bool CanPlayOnWave(int wave) const { return !LimitByWave || wave == Wave; }
    bool CanPlayOnQuality(std::string_view quality) const;

    void Play(const Ref<ActorController>& target);
    /// Leaves the state and the camera sequence to run out.
    void Stop();

    std::string DisplayName() const override { return ID; }

    std::string ID = "new_cinematic";
    /// Empty means every level.
    List<LevelFilter> LevelFilters;
    /// The highest plays first, and equal ones play together.
    int Priority = 0;
    float Duration = 0;
    bool PlaySequence = false;
    Ref<SceneObject> Sequence;
    bool PlayAnimState = true;
    /// The queue hides its actors whatever this says.
    bool HideUntilPlayed = true;
    bool LimitByWave = false;
    int Wave = 0;
    /// Into `ActorAnimationControl::ANIM_STATES`.
    int AnimStateIndex = 0;
    bool OverrideMove = true;
    List<Ptr<MoveOverrideData>> MoveOverrides;
    /// Empty means every quality.
    List<QualitySetting> QualitySettings;

private:
    /// That of the graphics profile in force.
    static std::string EnvironmentDetail();
    /// Logs an error when the target has none.
    Ref<ActorAnimationControl> TargetControl() const;

    Ref<ActorController> _target;
};
