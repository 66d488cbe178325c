/*
 * Loads the voice event for an actor at creation and adds an event to its idle clip, so that the
 * animation itself starts the line when it reaches the set time. The clip event refers to
 * PlayAnimAudio by name, and Describe registers the method under the same constant, so the two
 * must stay in step. The sound comes from an emitter on the actor's own object.
 */
#include "presentation/audio/animation_event_controller.h"

#include "app/setup.h"
#include "base/text.h"
#include "base/type.h"
#include "engine/animation/animator.h"
#include "fx/actor/actor_animation_control.h"
#include "presentation/audio/audio_manager.h"

namespace {

constexpr const char* VoiceFunction = "PlayAnimAudio";

Ptr<engine::AnimationClip> ReplacementOf(const Ref<engine::Animator>& animator, std::string_view originalName)
{
    if (!animator || !animator->Controller())
        return nullptr;
    // Pairs are matched by the name of the original clip, but the replacement is returned, because
    // that is the clip to be changed.
    const auto isWanted = [&](const auto& pair) { return pair.Original->Name == originalName; };
    return animator->Controller()->Overrides().Find(isWanted).Replacement;
}

}  // namespace

void AnimationEventController::Describe(base::Type<AnimationEventController>& type)
{
    type.Base<Component>()
        .Field("defaultState", &AnimationEventController::defaultState)
        .Field("overrideAudioId", &AnimationEventController::overrideAudioId)
        .Field("time", &AnimationEventController::time)
        .Method(VoiceFunction, &AnimationEventController::PlayAnimAudio);
}

void AnimationEventController::PlayAnimAudio()
{
    if (AudioManager::Instance() && ae && audioEvent)
        ae->Play(audioEvent);
}

void AnimationEventController::OnCreated()
{
    const Ref<ActorAnimationControl> control = GetComponent<ActorAnimationControl>();
    const Ptr<engine::AnimationClip> clip = ReplacementOf(GetComponent<engine::Animator>(), defaultState);
    if (!Setup::fromMenu || !control || !clip)
        return;

    ae = GetOrAddComponent<AudioEmitter>();
    audioEvent = AudioEvent::Load(VoiceId(control->UniqueMoveID));
    // Every model of the hero shares the clip.
    const auto isVoice = [](const engine::ClipEvent& event) { return base::Contains(event.Function, VoiceFunction); };
    // A second event would start the line twice in each pass of the clip. A model that finds one
    // there still keeps its own emitter and sound for it.
    if (audioEvent && !clip->Events.Any(isVoice))
        clip->Events.Add({time, VoiceFunction});
}

std::string AnimationEventController::VoiceId(std::string_view uniqueMoveId) const
{
    if (!overrideAudioId.empty())
        return fmt::format("Audio_Bundle/Events/General/AudioEvent_{}.prefab", overrideAudioId);
    return fmt::format("Audio_Bundle/Events/General/AudioEvent_chr_{}_voice_idle.prefab", uniqueMoveId);
}
