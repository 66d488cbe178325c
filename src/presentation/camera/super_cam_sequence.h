#pragma once

#include "engine/scene/component.h"
#include "presentation/camera/splines/curve_group.h"

#include <deque>

/// A camera shot: a duration, how it ends and begins, and eighteen groups of curves. docs/camera.md has the format.
class SuperCamSequence : public Component {
public:
    static constexpr char MOVE_ID[] = "Move";
    static constexpr char INTEREST_ID[] = "Interest";
    static constexpr char ROLL_ID[] = "Roll";
    static constexpr char FOV_ID[] = "FOV";
    static constexpr char MOVE_BLEND_ID[] = "Move_Blend";
    static constexpr char INTEREST_BLEND_ID[] = "Interest_Blend";
    static constexpr char ROLL_BLEND_ID[] = "Roll_Blend";
    static constexpr char FOV_BLEND_ID[] = "FOV_Blend";
    static constexpr char START_MOVE_BLEND_ID[] = "Start_Move_Blend";
    static constexpr char START_INTEREST_BLEND_ID[] = "Start_Interest_Blend";
    static constexpr char START_ROLL_BLEND_ID[] = "Start_Roll_Blend";
    static constexpr char START_FOV_BLEND_ID[] = "Start_FOV_Blend";
    static constexpr char PLAYER_INTEREST_BLEND_ID[] = "Player_Blend";
    static constexpr char OPPONENT_INTEREST_BLEND_ID[] = "Opponent_Blend";
    static constexpr char PLAYER_MOVE_BLEND_ID[] = "Player_Move_Blend";
    static constexpr char OPPONENT_MOVE_BLEND_ID[] = "Opponent_Move_Blend";
    static constexpr char ADD_MOVE_ID[] = "Add_Move";
    static constexpr char ADD_INTEREST_ID[] = "Add_Interest";

    static void Describe(base::Type<SuperCamSequence>& type);

    /// Whether the id is one of the above, and `count` its number of splines.
    static bool ValidateGroup(std::string_view id, int count);
    static std::string GetFriendlyName(std::string_view id);

    /// Seconds, at least 0.01.
    float Duration() const { return _duration; }
    void SetDuration(float duration);
    bool Looping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    /// Stays on its last frame instead of giving way to the idle sequence.
    bool HoldOnFinish() const { return _holdOnFinish; }
    void SetHoldOnFinish(bool hold) { _holdOnFinish = hold; }
    /// The camera eases from this sequence into the next, unless that one overrides it.
    bool BlendWhenInterrupted() const { return _blendWhenInterrupted; }
    void SetBlendWhenInterrupted(bool blend) { _blendWhenInterrupted = blend; }
    bool OverrideInterruptBlend() const { return _overrideInterruptBlend; }
    void SetOverrideInterruptBlend(bool override) { _overrideInterruptBlend = override; }

    const std::deque<CurveGroup>& CurveGroups() const { return _curveGroups.Groups; }
    /// Null when there is none. Do not store it.
    CurveGroup* GetById(std::string_view id);
    /// Adds an empty group when there is none.
    CurveGroup& LookUp(std::string_view id, int groupSize);
    /// Starts afresh, with every group empty.
    void Init();
    /// Drops the groups that are not valid, and adds those that are missing.
    void ValidateCurveGroups();

    /// Where the rig stands and looks, its roll, and its vertical field of view.
    CurveGroup& MoveGroup() { return LookUp(MOVE_ID, 3); }
    CurveGroup& LookGroup() { return LookUp(INTEREST_ID, 3); }
    CurveGroup& RollGroup() { return LookUp(ROLL_ID, 1); }
    CurveGroup& FOVGroup() { return LookUp(FOV_ID, 1); }

    /// Weights toward the idle sequence.
    CurveGroup& MoveBlendGroup() { return LookUp(MOVE_BLEND_ID, 3); }
    CurveGroup& LookBlendGroup() { return LookUp(INTEREST_BLEND_ID, 3); }
    CurveGroup& RollBlendGroup() { return LookUp(ROLL_BLEND_ID, 1); }
    CurveGroup& FOVBlendGroup() { return LookUp(FOV_BLEND_ID, 1); }

    /// Weights toward the camera as it was when this sequence began.
    CurveGroup& StartMoveBlendGroup() { return LookUp(START_MOVE_BLEND_ID, 3); }
    CurveGroup& StartLookBlendGroup() { return LookUp(START_INTEREST_BLEND_ID, 3); }
    CurveGroup& StartRollBlendGroup() { return LookUp(START_ROLL_BLEND_ID, 1); }
    CurveGroup& StartFOVBlendGroup() { return LookUp(START_FOV_BLEND_ID, 1); }

    /// Weights toward the targets of each side.
    CurveGroup& PlayerInterestBlendGroup() { return LookUp(PLAYER_INTEREST_BLEND_ID, 3); }
    CurveGroup& OpponentInterestBlendGroup() { return LookUp(OPPONENT_INTEREST_BLEND_ID, 3); }
    CurveGroup& PlayerMoveBlendGroup() { return LookUp(PLAYER_MOVE_BLEND_ID, 3); }
    CurveGroup& OpponentMoveBlendGroup() { return LookUp(OPPONENT_MOVE_BLEND_ID, 3); }

    /// Offsets that are added last.
    CurveGroup& AddMoveGroup() { return LookUp(ADD_MOVE_ID, 3); }
    CurveGroup& AddInterestGroup() { return LookUp(ADD_INTEREST_ID, 3); }

    /// What a preview starts from.
    Ref<SuperCamSequence> PrevSequence;
    /// Stands in for the idle sequence when there is none.
    Ref<SuperCamSequence> BlendSequence;

protected:
    void OnCreated() override { ValidateCurveGroups(); }

private:
    struct GroupList {
        static GroupList FromJson(const base::Json& json);

        /// A lookup may add a group while others are in use, and a deque does not move them.
        std::deque<CurveGroup> Groups;
    };

    float _duration = 1;
    bool _looping = false;
    bool _holdOnFinish = false;
    bool _blendWhenInterrupted = true;
    bool _overrideInterruptBlend = false;
    GroupList _curveGroups;
};
