/*
 * Passes questions and requests about screen capture to the platform's activity and reacts to the
 * messages that come back. A change of the overlay is announced to the game's listeners, and when
 * a capture starts or stops, the music and ambience are restarted over two frames.
 */
#include "app/recording/replay_manager.h"

#include "base/numbers.h"
#include "base/type.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "platform/services/activity.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/windows/alert.h"

void ReplayManager::Describe(base::Type<ReplayManager>& type)
{
    type.Base<Component>()
        .Method("OnCaptureStateChanged", &ReplayManager::OnCaptureStateChanged)
        .Method("PreviewDismissed", &ReplayManager::PreviewDismissed);
}

bool ReplayManager::IsReplaySystemAvailable()
{
    return platform::Activity::Ask("IsCaptureSupported");
}

bool ReplayManager::IsCaptureOverlayOpen()
{
    // The overlay is asked about only where capture is supported; elsewhere the answer is simply
    // false.
    return IsReplaySystemAvailable() && platform::Activity::Ask("IsCaptureOverlayOpen");
}

void ReplayManager::StartCaptureIntent()
{
    // Where capture is not supported, neither branch applies and the call does nothing.
    if (IsCaptureOverlayOpen())
        Alert::Tell("ID_BUTTON_RECORDING", "ID_BUTTON_RECORDING");
    else if (IsReplaySystemAvailable())
        platform::Activity::Call("StartCaptureIntent");
}

void ReplayManager::OnCaptureStateChanged(const std::string& message)
{
    // Sent for every message, even one that cannot be read, since listeners query the state
    // themselves.
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::ANDROID_VIDEO_CAPTURE_OVERLAY_STATE_CHANGED);
    // SHOWN is 1, so "2" means STARTED and "3" STOPPED. Text that is not a number becomes 0, which
    // matches no state and leaves the audio alone.
    const auto state = static_cast<OVERLAY_STATE>(base::ParseInt(message).value_or(0));
    if (state == OVERLAY_STATE::STARTED || state == OVERLAY_STATE::STOPPED)
        StartRoutine(RestartAudio());
}

/// A capture only picks up the sounds that begin after it.
Routine ReplayManager::RestartAudio()
{
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio)
        co_return;
    co_await NextFrame();
    audio->ForceStopMusic();
    audio->ForceStopAmbience();
    // The stop gets a frame of its own before the last music and ambience are resumed.
    co_await NextFrame();
    audio->ForceResumeLastMusicAudio();
    audio->ForceResumeLastAmbienceAudio();
}

void ReplayManager::PreviewDismissed(const std::string&)
{
    // Unmutes whatever the result says, as the message is ignored.
    if (const auto audio = AudioManager::Instance())
        audio->ToggleMute(false);
}
