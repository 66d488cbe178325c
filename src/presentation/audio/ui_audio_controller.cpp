/*
 * Plays one event when the component starts and another whenever Play is called, both through
 * AudioManager.
 */
#include "presentation/audio/ui_audio_controller.h"

#include "base/type.h"
#include "presentation/audio/audio_manager.h"

void UIAudioController::Describe(base::Type<UIAudioController>& type)
{
    // Both events are optional, and Play can be reached by its name.
    type.Base<Component>()
        .OptionalField("audioEvent", &UIAudioController::audioEvent)
        .OptionalField("AutoPlayEvent", &UIAudioController::AutoPlayEvent)
        .Method("Play", &UIAudioController::Play);
}

void UIAudioController::Play()
{
    AudioManager::PlaySound(audioEvent);
}

void UIAudioController::OnStarted()
{
    AudioManager::PlaySound(AutoPlayEvent);
}
