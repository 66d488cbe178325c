/*
 * Shows one actor's portrait and state icons, and slides the ribbon to where the bar sends it.
 * UpdateWidget ties the ribbon to an actor and listens to its events, which refresh the icons from
 * the actor's current state. MoveTo and PlaceAt stop a running slide before they set a new course,
 * so a slide calls back only if it reaches its end.
 */
#include "ui/battle/widgets/ribbon_controller.h"

#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace UI {
namespace {

constexpr float SlideSeconds = 0.25f;

}  // namespace

void RibbonController::Describe(base::Type<RibbonController>& type)
{
    type.Base<Component>()
        .Field("Portrait", &RibbonController::Portrait)
        .Field("StatusIcon", &RibbonController::StatusIcon)
        .Field("OpponentIcon", &RibbonController::OpponentIcon)
        .Field("DeadIcon", &RibbonController::DeadIcon)
        .Field("TargetIcon", &RibbonController::TargetIcon)
        .Field("MoveCurve", &RibbonController::MoveCurve);
}

void RibbonController::UpdateWidget(const Ref<ActorController>& actor, const Ptr<engine::Sprite>& portrait)
{
    // Without an actor the ribbon keeps the one it had, with its portrait.
    if (!actor)
        return;
    // A reused ribbon would otherwise still react to the events of its former actor.
    if (_actor)
        _actor->UnregisterActorEventHandlers(this);
    _actor = actor;
    _actor->RegisterActorEventHandlers(this);
    Portrait->SetSprite(portrait);
    UpdateIcons();
}

void RibbonController::OnDestroyed()
{
    if (_actor)
        _actor->UnregisterActorEventHandlers(this);
}

void RibbonController::OnActorEvent(const Ref<ActorController>&, const Ptr<ActorEventArgs>& args)
{
    if (!_actor)
        return;
    switch (args->ActorEvent) {
    case ActorEvents::TARGETED:
    case ActorEvents::KILLED:
    case ActorEvents::REVIVE:
        UpdateIcons();
        break;
    case ActorEvents::STUNNED:
        StatusIcon->Object()->SetActive(_actor->Stunned());
        break;
    default:
        break;
    }
}

void RibbonController::UpdateIcons()
{
    // A dead actor loses the target and opponent marks, but the stun mark follows Stunned alone.
    const bool alive = !_actor->Dead();
    TargetIcon->Object()->SetActive(alive && _actor->Targeted() && !_actor->IsPC());
    DeadIcon->Object()->SetActive(!alive);
    StatusIcon->Object()->SetActive(_actor->Stunned());
    OpponentIcon->Object()->SetActive(alive && _actor->OwnerID == Owners::Opponent);
}

void RibbonController::PlaceAt(Vec3 position)
{
    StopAllRoutines();
    Object()->SetLocalPosition(position);
}

void RibbonController::MoveTo(Vec3 target, std::function<void()> onComplete)
{
    StopAllRoutines();
    StartRoutine(Slide(target, std::move(onComplete)));
}

Routine RibbonController::Slide(Vec3 target, std::function<void()> onComplete)
{
    const Vec3 start = Object()->LocalPosition();
    for (float time = 0; time < SlideSeconds;) {
        // The wait comes before the first step, so the callback never runs inside MoveTo.
        co_await NextFrame();
        time += engine::Time::Delta();
        Object()->SetLocalPosition(glm::mix(start, target, MoveCurve.Evaluate(time / SlideSeconds)));
    }
    // Frames of 0.1 seconds end the loop at 0.3, with the curve read at 1.2, so the exact target
    // is set here.
    Object()->SetLocalPosition(target);
    // Comes last because the callback may send this ribbon on a new slide.
    if (onComplete)
        onComplete();
}

}  // namespace UI
