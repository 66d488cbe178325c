#pragma once

#include "base/ref.h"
#include "engine/scene/routine.h"

#include <string>

namespace engine {
class Animator;
class ClipPlayer;
}

/// Ways to drive an animator or a clip player and to wait for it. Start the routines on any component, or await them.
/// One that waits for a state of the first layer waits for ever if that state is never entered, or never left.
namespace QEL::Stavik::AnimatorExtension {

using Completion = std::function<void()>;

/// These do nothing while the animator is disabled or its own object is switched off.
void SetBoolIgnore(const Ref<engine::Animator>& animator, const std::string& id, bool value);
void SetTriggerIgnore(const Ref<engine::Animator>& animator, const std::string& id);

/// These set the parameter that is named like the state, and complete when the state was entered and left.
Routine TriggerWithCallback(Ref<engine::Animator> animator, std::string stateName, Completion onComplete = {});
Routine SetBoolWithCallback(
    Ref<engine::Animator> animator, std::string stateName, bool set, Completion onComplete = {});

/// Waits for the length of the state that plays before the trigger takes effect.
Routine TriggerWithTimeout(Ref<engine::Animator> animator, std::string stateName, Completion onComplete = {});
Routine SetBoolForTime(
    Ref<engine::Animator> animator, std::string stateName, float seconds, Completion onComplete = {});

/// Plays a clip to its end. Completes at once, and plays nothing, when the clip is not valid.
Routine PlayWithCallback(Ref<engine::ClipPlayer> animation, std::string name, Completion onComplete = {});
Routine PlayWithCallback(Ref<engine::ClipPlayer> animation, Completion onComplete = {});

/// Whether the clip, or the default clip for an empty name, exists and ends by itself.
bool IsAnimationValid(const Ref<engine::ClipPlayer>& animation, std::string_view clipName = {});

}  // namespace QEL::Stavik::AnimatorExtension

namespace AnimatorExtension = QEL::Stavik::AnimatorExtension;
