/*
 * Makes three events and three methods known by name through the type description, and each method
 * hands its own event to AudioManager.
 */
#include "presentation/audio/chest_audio_controller.h"

#include "base/type.h"
#include "presentation/audio/audio_manager.h"

void ChestAudioController::Describe(base::Type<ChestAudioController>& type)
{
    // All three events are optional, and the play methods pass on whatever reference they hold
    // without a check of their own.
    type.Base<Component>()
        .OptionalField("introEvent", &ChestAudioController::introEvent)
        .OptionalField("idleEvent", &ChestAudioController::idleEvent)
        .OptionalField("openEvent", &ChestAudioController::openEvent)
        .Method("PlayIntroAudio", &ChestAudioController::PlayIntroAudio)
        .Method("PlayIdleAudio", &ChestAudioController::PlayIdleAudio)
        .Method("PlayOpenAudio", &ChestAudioController::PlayOpenAudio);
}

void ChestAudioController::PlayIntroAudio()
{
    AudioManager::PlaySound(introEvent);
}

void ChestAudioController::PlayIdleAudio()
{
    AudioManager::PlaySound(idleEvent);
}

void ChestAudioController::PlayOpenAudio()
{
    AudioManager::PlaySound(openEvent);
}
