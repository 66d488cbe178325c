#pragma once

#include "engine/scene/component.h"

/// Starts and follows the system's screen capture.
class ReplayManager : public Component {
public:
    enum class OVERLAY_STATE { SHOWN = 1, STARTED, STOPPED, DISMISSED };

    static void Describe(base::Type<ReplayManager>& type);

    static bool IsReplaySystemAvailable();
    static bool IsCaptureOverlayOpen();
    /// Opens the system's overlay, or tells the player that it is open already.
    static void StartCaptureIntent();

    /// The activity's message, with an `OVERLAY_STATE` as text.
    void OnCaptureStateChanged(const std::string& message);
    void PreviewDismissed(const std::string& result);

    // These serve platforms where the game records by itself. On Android the overlay does it all.

    static void StartRecording(bool /*microphoneEnabled*/) {}
    static void StopRecording() {}
    static void StartBroadcast() {}
    static void StopBroadcast() {}
    static void ResumeBroadcast() {}
    static void ToggleCamera(bool /*enable*/) {}
    static void ToggleMicrophone(bool /*enable*/) {}
    static void PreviewRecording() {}
    static void DiscardRecording() {}
    static bool IsRecording() { return false; }
    static bool IsBroadcasting() { return false; }
    static bool IsPreviewAvailable() { return false; }

private:
    static Routine RestartAudio();
};
