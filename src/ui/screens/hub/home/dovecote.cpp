/*
 * Runs an endless cycle of rest, opening door, flight and closing door, in which each step starts
 * when the one before has ended.
 */
#include "ui/screens/hub/home/dovecote.h"

#include "base/type.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"

void Dovecote::Describe(base::Type<Dovecote>& type)
{
    type.Base<Component>()
        .Field("Door", &Dovecote::Door)
        .Field("Dove", &Dovecote::Dove)
        .Field("RestSeconds", &Dovecote::RestSeconds);
}

void Dovecote::OnStarted()
{
    StartRoutine(KeepDoves());
}

Routine Dovecote::KeepDoves()
{
    while (true) {
        co_await Seconds(RestSeconds);
        co_await AnimatorExtension::SetBoolWithCallback(Door, "Open", true, [this] { LetOut(); });
        // The next rest counts from here, so a cycle lasts longer than `RestSeconds`.
        co_await Until([this] { return Door->IsInState("Shut"); });
    }
}

void Dovecote::LetOut()
{
    StartRoutine(AnimatorExtension::TriggerWithTimeout(Dove, "Fly", [this] { Door->SetBool("Open", false); }));
}
