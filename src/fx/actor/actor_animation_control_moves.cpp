/*
 * Runs the move that goes with a state, and works out which move that is. PlayMove ends the
 * current move, loads the next, gives it its listener and hits, and starts it. An entry in
 * `MoveOverrides` redirects one state to another, whose move id is then built from `UniqueMoveID`.
 * Secondary actions get no hit of their own but add their targets to that of their primary action.
 */
#include "base/format.h"
#include "base/text.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/outputs/output_manager.h"
#include "engine/scene/random.h"
#include "fx/actor/actor_animation_control.h"
#include "fx/core/fx_hit_data.h"
#include "fx/core/fx_manager.h"
#include "fx/core/move.h"

namespace {

Ptr<FXHitData> HitOf(const Ptr<OutputAction>& action)
{
    const Ptr<FXHitData> hit = New<FXHitData>();
    hit->target = action->MoveTarget;
    hit->HitID = action->PrimaryActionID();
    for (const Ptr<OutputAction>& secondary : OutputManager::Instance()->GetSecondaryActionsForPrimaryAction(action)) {
        if (secondary->ActionTarget)
            hit->secondaryTargetList.Add(secondary->ActionTarget->Object());
    }
    return hit;
}

bool IsPrimary(const Ptr<OutputAction>& action)
{
    return action->SecondaryActionID() == OutputManagerUtility::PrimaryHit;
}

}  // namespace

Ref<Move> ActorAnimationControl::PlayMove(const std::string& moveId, const List<Ptr<OutputAction>>& actions,
    const Ref<SceneObject>& eventReceiver, bool isAbility, std::string_view /*state*/)
{
    // Comes before the load, so the old move ends even when the new one cannot be loaded.
    DestroyCurrentMove();
    const Ref<FXManager> effects = FXManager::Instance();
    const Ref<Move> move = _currentMove
        = effects ? effects->LoadMove(moveId, Object(), AssetStorage::TEMPORARY) : nullptr;
    if (!move)
        return {};

    // ReplaceClip expects the name of the model's own clip, so this takes effect only on a model
    // whose own clip is called Ability0. A move without a clip changes nothing.
    if (isAbility)
        ReplaceClip(move->targetAnim, "Ability0");
    // Listener and targets are set before the move starts, so that its first event finds both.
    if (eventReceiver)
        move->RegisterListener(eventReceiver);
    move->SetTargets(actions.FindAll(IsPrimary).Map(HitOf));
    move->Play();
    return move;
}

void ActorAnimationControl::DestroyCurrentMove()
{
    if (_currentMove)
        Destroy(_currentMove->Object());
}

std::string ActorAnimationControl::MoveIdOf(std::string_view state) const
{
    return Format(MOVE_ID_FORMAT, UniqueMoveID, state);
}

std::string ActorAnimationControl::GetStateFromMove(std::string_view moveID) const
{
    // For the family hero the prefix is m_hero_, so m_hero_Attack gives Attack. An id without that
    // prefix comes back unchanged.
    return base::Replace(moveID, MoveIdOf(""), "");
}

void ActorAnimationControl::AddMoveOverrides(List<Ptr<MoveOverrideData>> overrides)
{
    for (const Ptr<MoveOverrideData>& data : overrides)
        AddMoveOverride(data);
}

void ActorAnimationControl::RemoveMoveOverrides(List<Ptr<MoveOverrideData>> overrides)
{
    for (const Ptr<MoveOverrideData>& data : overrides)
        RemoveMoveOverride(data);
}

bool ActorAnimationControl::HasMoveOverride(std::string_view animState) const
{
    return MoveOverrides.Any([&](const Ptr<MoveOverrideData>& data) { return data->OldMoveState == animState; });
}

std::string ActorAnimationControl::GetOverrideMove(const std::string& originalMove, std::string_view currentState) const
{
    // Overrides are tried in list order, and a later one gets its turn only if those before it
    // lose. With chances of 50 and then 100 for one state, the second wins about half the time. A
    // chance of 0 never wins, since the lowest draw is 1.
    const Ptr<MoveOverrideData> winner = MoveOverrides.Find([&](const Ptr<MoveOverrideData>& data) {
        return data->OldMoveState == currentState
            && (data->ChanceToOverride >= 100 || engine::Random::Range(1, 101) <= data->ChanceToOverride);
    });
    return winner ? MoveIdOf(winner->NewMoveState) : originalMove;
}

Ptr<MoveOverrideData> ActorAnimationControl::GetMoveOverrideData(std::string_view state) const
{
    // Compares the new state, whereas HasMoveOverride compares the old one.
    return MoveOverrides.Find([&](const Ptr<MoveOverrideData>& data) { return data->NewMoveState == state; });
}
