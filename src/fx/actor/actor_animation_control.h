#pragma once

#include <functional>

#include "base/ordered_map.h"
#include "engine/animation/animator.h"
#include "fx/actor/animation_event_receiver.h"
#include "fx/actor/move_override_data.h"

class ActorAudioController;
class ActorController;
class Move;
class OutputAction;

/// The one place through which the game drives a model's animation: it plays states, runs the move that goes with
/// each on the model's own clock, and swaps clips and moves at run time.
class ActorAnimationControl : public Component, public IAnimationEventListener {
public:
    using AnimOverrideSpec = ::AnimOverrideSpec;
    using MoveOverrideData = ::MoveOverrideData;
    using AnimOverrides = List<Ptr<AnimOverrideSpec>>;
    using Callback = std::function<void()>;
    using StateCallback = std::function<void(const std::string& state)>;

    /// A clip override in force.
    struct StateOverrideInfo {
        std::string DefaultClipToOverride;
        Ptr<engine::AnimationClip> OverriddenClip;
        Ptr<engine::AnimationClip> NewClip;
        bool ResetOnFinish = false;
        std::string AssociatedState;
    };

    static constexpr char MOVE_ID_FORMAT[] = "m_{0}_{1}";
    /// Content names states by their place in this list.
    static const List<std::string> ANIM_STATES;
    /// From a default clip's name to its state.
    static const OrderedMap<std::string, std::string> DEFAULT_ANIM_STATE_PAIR;

    static void Describe(base::Type<ActorAnimationControl>& type);
    /// The default clips that design tools offer.
    static List<std::string> GetAnimStates();

    void Init(const Ref<ActorController>& parent);
    void Optimize(bool force);
    void Render() {}

    // States

    /// Without a move the state plays the model's own. Calls back when the model has left the state again, and never
    /// if it does not get there.
    void Play(const std::string& state, std::string move = {}, StateCallback onComplete = {});
    void SetAnimatorSpeed(float speed);
    static void WaitForAnimComplete(const Ref<ActorController>& a, std::string state, Callback cb);
    Routine WaitForAnimCompleteRoutine(std::string state, Callback cb);
    Routine DelayRoutine(Callback cb, float t);

    /// Also true while the model blends into the state.
    bool IsPlaying(std::string_view id) const { return ActorAnimator && ActorAnimator->IsInOrEnteringState(id); }
    bool AnimatorIsPlaying(std::string_view stateName) const { return IsPlaying(stateName); }
    bool AnimatorIsPlaying() const;
    /// Takes the name of a clip, not of a state.
    float GetStateClipLength(std::string_view id) const;
    std::string GetCrossFadeID() const;

    void OnStateStarted(const AnimationEventArgs& args) override;
    void OnStateFinished(const AnimationEventArgs& args) override;
    /// Called by clips.
    void AnimEvent(const std::string& id);

    // Moves

    /// Replaces the current move now. The receiver hears a hit for each primary action, and the move's end.
    Ref<Move> PlayMove(const std::string& moveId, const List<Ptr<OutputAction>>& actions,
        const Ref<SceneObject>& eventReceiver, bool isAbility, std::string_view state = {});

    void AddMoveOverride(const Ptr<MoveOverrideData>& data) { MoveOverrides.AddUnique(data); }
    void RemoveMoveOverride(const Ptr<MoveOverrideData>& data) { MoveOverrides.Remove(data); }
    void AddMoveOverrides(List<Ptr<MoveOverrideData>> overrides);
    void RemoveMoveOverrides(List<Ptr<MoveOverrideData>> overrides);
    bool HasMoveOverride(std::string_view animState) const;
    /// Rolls each override's chance.
    std::string GetOverrideMove(const std::string& originalMove, std::string_view currentState) const;
    /// The override that leads to this state.
    Ptr<MoveOverrideData> GetMoveOverrideData(std::string_view state) const;
    std::string GetStateFromMove(std::string_view moveID) const;

    // Clips

    void AddAnimOverrides(const AnimOverrides& overrides, bool resetOnFinish = false, const std::string& state = {});
    void RemoveAnimOverrides(const AnimOverrides& overrides);
    /// Ignored while the clip is overridden already.
    void AddAnimOverride(const std::string& defaultClip, const Ptr<engine::AnimationClip>& newClip, bool resetOnFinish,
        const std::string& state);
    void RemoveAnimOverride(std::string_view defaultClip);
    Ptr<StateOverrideInfo> GetActiveStateOverride(std::string_view defaultClip) const;
    bool IsOverrideActive(std::string_view state) const { return GetActiveStateOverride(state) != nullptr; }

    /// `overrideClip` is the name of the model's own clip for that place. Nothing puts it back.
    void ReplaceClip(
        const Ptr<engine::AnimationClip>& newClip, std::string_view overrideClip, std::string_view state = {});
    /// A clip that is in place now. A shared clip that the model has kept counts as its own.
    Ptr<engine::AnimationClip> GetClip(std::string_view clip) const;
    std::string GetAnimOverrideClipName(std::string_view defaultClip) const;
    std::string GetAnimDefaultClipName(std::string_view overrideClip) const;
    /// The controller without any model's clips.
    static Ptr<engine::AnimatorController> GetEffectiveController(const Ref<engine::Animator>& animator);

    Ptr<engine::AnimatorController> MainAnimController;
    /// The model's move family: a part of the ids of its moves, effects and voice lines.
    std::string UniqueMoveID;
    bool OptimizeHierarchy = false;
    List<Ptr<MoveOverrideData>> MoveOverrides;

    Ref<engine::Animator> ActorAnimator;
    /// Empty on a model outside a battle.
    Ref<ActorController> Parent;
    Ref<ActorAudioController> AudioController;

protected:
    void OnCreated() override;
    void Tick() override;
    void OnDestroyed() override;

private:
    std::string MoveIdOf(std::string_view state) const;
    void DestroyCurrentMove();
    void RemoveMoveOverrideOf(const AnimOverrideSpec& spec);
    void ReadOverrideController();
    void PairClips();

    Ref<Move> _currentMove;
    /// From a state to the move that waits for it to start.
    OrderedMap<std::string, std::string> _moveWaitList;

    Ptr<engine::AnimatorController> overrideController;
    /// From a default clip's name to that of the model's own clip.
    OrderedMap<std::string, std::string> _animPairList;
    List<Ptr<StateOverrideInfo>> _stateOverrides;
    /// From a default clip's name to that of the clip last put in its place.
    OrderedMap<std::string, std::string> _animReplaceHistory;
};
