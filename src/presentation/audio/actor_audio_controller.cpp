/*
 * Makes an emitter object under the audio manager's root when the actor is created, plays the
 * template's event there on request, and destroys that object together with the actor.
 */
#include "presentation/audio/actor_audio_controller.h"

#include "base/type.h"
#include "presentation/audio/audio_manager.h"

void ActorAudioController::Describe(base::Type<ActorAudioController>& type)
{
    type.Base<Component>().OptionalField("audioEvent", &ActorAudioController::audioEvent);
}

void ActorAudioController::PlayAudioEvent()
{
    if (ev && emitter)
        emitter->Play(ev);
}

void ActorAudioController::OnCreated()
{
    ev = audioEvent ? audioEvent->GetComponent<AudioEvent>() : nullptr;
    // Without a manager there is no emitter, and PlayAudioEvent does nothing.
    if (ev && AudioManager::Instance())
        emitter = SceneObject::Create(audioEvent->Name(), AudioManager::Instance()->instanceRoot)
                      ->AddComponent<AudioEmitter>();
}

void ActorAudioController::OnDestroyed()
{
    if (emitter)
        Destroy(emitter->Object());
}
