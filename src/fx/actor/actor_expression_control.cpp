/*
 * Counts time up to a random wait, plays the blink and draws the next wait. It works through the
 * animator of the ActorAnimationControl on the same object, and without one Tick does nothing.
 */
#include "fx/actor/actor_expression_control.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/scene/random.h"
#include "fx/actor/actor_animation_control.h"

namespace {

constexpr int BlinkLayer = 1;

}  // namespace

void ActorExpressionControl::Describe(base::Type<ActorExpressionControl>& type)
{
    type.Base<Component>()
        .Field("blinkDelay", &ActorExpressionControl::blinkDelay)
        .Field("allowBlink", &ActorExpressionControl::allowBlink)
        .Field("blinkDelayMin", &ActorExpressionControl::blinkDelayMin);
}

void ActorExpressionControl::CalculateNextBlink()
{
    blinkCheck = engine::Random::Range(blinkDelayMin, blinkDelay);
}

void ActorExpressionControl::OnStarted()
{
    CalculateNextBlink();
    ac = GetComponent<ActorAnimationControl>();
    if (!ac) {
        base::LogError("No ActorAnimationControl!");
        return;
    }

    // The clip's length becomes the shortest wait, so one blink can end before the next begins. A
    // clip of 0.4 with a `blinkDelay` of 6 gives waits between 0.4 and 6.
    if (const auto blink = ac->GetClip(ac->GetAnimOverrideClipName("DefaultBlink")))
        blinkDelayMin = blink->Length;
    if (blinkDelayMin <= 0)
        blinkDelayMin = 1;
    ac->ActorAnimator->SetLayerWeight(BlinkLayer, 1);
}

void ActorExpressionControl::Tick()
{
    if (!ac || !allowBlink)
        return;
    blinkTime += engine::Time::Delta();
    if (blinkTime < blinkCheck)
        return;

    CalculateNextBlink();
    ac->ActorAnimator->Play("Blink", BlinkLayer);
    blinkTime = 0;
}
