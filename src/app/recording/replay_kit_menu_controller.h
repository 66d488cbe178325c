#pragma once

#include "ui/framework/widgets/buttons/checkbox_widget_controller.h"
#include "ui/framework/windows/window_controller.h"

/// Lets the player choose between recording and broadcasting, and what goes into either.
class ReplayKitMenuController : public WindowController {
public:
    /// Present once the notice about a first broadcast has been shown.
    static constexpr auto PLAYER_PREFS_FIRST_TIME_REPLAY_KEY = "PLAYER_PREFS_FIRST_TIME_REPLAY_KEY";

    static void Describe(base::Type<ReplayKitMenuController>& type);

    void OnBroadcastClicked() { Choose(BroadcastCheckbox, RecordCheckbox); }
    void OnRecordClicked() { Choose(RecordCheckbox, BroadcastCheckbox); }
    void OnMicrophoneClicked() { MicrophoneCheckbox->SetCheck(!MicrophoneCheckbox->Checked()); }
    void OnCameraClicked() { CameraCheckbox->SetCheck(!CameraCheckbox->Checked()); }
    void OnConfirm();

    /// Each has its button on the same object.
    Ref<CheckboxWidgetController> BroadcastCheckbox;
    Ref<CheckboxWidgetController> RecordCheckbox;
    Ref<CheckboxWidgetController> MicrophoneCheckbox;
    Ref<CheckboxWidgetController> CameraCheckbox;

protected:
    void OnStarted() override;

private:
    static void Choose(const Ref<CheckboxWidgetController>& clicked, const Ref<CheckboxWidgetController>& other);
    static void StartBroadcast();
    Routine FinishRecording();
};
