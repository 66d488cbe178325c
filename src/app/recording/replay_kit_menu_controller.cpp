/*
 * Lets the player set up a capture with four checkboxes, where clicks change only the boxes and
 * OnConfirm carries the choice out. OnStarted fills the boxes from ReplayManager's state and the
 * stored options. On confirming, the camera and microphone choices are applied and saved first,
 * and then the broadcast and record boxes are compared with what is running, to start it, stop it
 * or leave it alone.
 */
#include "app/recording/replay_kit_menu_controller.h"

#include "app/recording/replay_kit_options.h"
#include "app/recording/replay_manager.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/widgets/button.h"
#include "platform/storage/preferences.h"
#include "ui/framework/windows/alert.h"

void ReplayKitMenuController::Describe(base::Type<ReplayKitMenuController>& type)
{
    using Self = ReplayKitMenuController;
    type.Base<WindowController>()
        .Field("BroadcastCheckbox", &Self::BroadcastCheckbox)
        .Field("RecordCheckbox", &Self::RecordCheckbox)
        .Field("MicrophoneCheckbox", &Self::MicrophoneCheckbox)
        .Field("CameraCheckbox", &Self::CameraCheckbox)
        .Method("OnBroadcastClicked", &Self::OnBroadcastClicked)
        .Method("OnRecordClicked", &Self::OnRecordClicked)
        .Method("OnMicrophoneClicked", &Self::OnMicrophoneClicked)
        .Method("OnCameraClicked", &Self::OnCameraClicked)
        .Method("OnConfirm", &Self::OnConfirm);
}

void ReplayKitMenuController::OnStarted()
{
    WindowController::OnStarted();
    const bool isBroadcasting = ReplayManager::IsBroadcasting();
    const bool isRecording = ReplayManager::IsRecording();
    // Reading the options also fills their cache, on which EnableMicrophone and EnableCamera
    // depend.
    const ReplayKitOptions options = ReplayKitOptions::GetReplayKitOptions();
    const auto show = [](const Ref<CheckboxWidgetController>& box, bool checked, bool locked) {
        box->SetCheck(checked);
        box->GetComponent<engine::Button>()->SetInteractable(!locked);
    };
    // Each of the two modes locks the other's box but not its own, so that the player can uncheck
    // a running mode to stop it. The microphone and camera boxes are locked during either, and so
    // cannot change midway.
    show(BroadcastCheckbox, isBroadcasting, isRecording);
    show(RecordCheckbox, isRecording, isBroadcasting);
    show(MicrophoneCheckbox, options.MicrophoneEnabled, isRecording || isBroadcasting);
    show(CameraCheckbox, options.CameraEnabled, isRecording || isBroadcasting);
}

void ReplayKitMenuController::Choose(
    const Ref<CheckboxWidgetController>& clicked, const Ref<CheckboxWidgetController>& other)
{
    // Clicking a checked box clears it, so both can end up off, which OnConfirm takes as a request
    // to stop. With Record checked, a click on Broadcast leaves only Broadcast checked.
    clicked->SetCheck(!clicked->Checked());
    other->SetCheck(false);
}

void ReplayKitMenuController::OnConfirm()
{
    const ReplayKitOptions options{
        .CameraEnabled = CameraCheckbox->Checked(), .MicrophoneEnabled = MicrophoneCheckbox->Checked()};
    // Applied before anything starts, and saved even if neither mode is chosen.
    ReplayManager::ToggleCamera(options.CameraEnabled);
    ReplayManager::ToggleMicrophone(options.MicrophoneEnabled);
    ReplayKitOptions::SaveReplayKitOptions(options);

    if (BroadcastCheckbox->Checked()) {
        // A mode that is checked and already running is left as it is, so confirming twice does
        // not start it again.
        if (!ReplayManager::IsBroadcasting())
            StartBroadcast();
    } else if (RecordCheckbox->Checked()) {
        if (!ReplayManager::IsRecording())
            ReplayManager::StartRecording(options.MicrophoneEnabled);
    } else {
        if (ReplayManager::IsBroadcasting())
            ReplayManager::StopBroadcast();
        if (ReplayManager::IsRecording()) {
            StartRoutine(FinishRecording());
            // FinishRecording closes the window itself once the preview has been asked for;
            // falling through to Close here would close it too early.
            return;
        }
    }
    Close();
}

void ReplayKitMenuController::StartBroadcast()
{
    // Only the presence of the key counts, so the 0 written below is as good as any other value.
    if (platform::Preferences::HasKey(PLAYER_PREFS_FIRST_TIME_REPLAY_KEY))
        return ReplayManager::StartBroadcast();
    Alert::Show({
        .Title = Localize("ID_BUTTON_BROADCAST"),
        .Message = Localize("ID_REPLAY_FIRSTBROADCAST"),
        .WindowActions = {ReplayManager::StartBroadcast},
        .ButtonInfo = {Localize("ID_BUTTON_BROADCAST")},
        .UILayer = UILayer::POPUP,
    });
    // Written as soon as the notice is shown, whatever the player answers. After a refusal, the
    // next attempt starts the broadcast without asking.
    platform::Preferences::SetInt(PLAYER_PREFS_FIRST_TIME_REPLAY_KEY, 0);
    platform::Preferences::Save();
}

Routine ReplayKitMenuController::FinishRecording()
{
    // The recording is stopped first, and the window stays busy until a preview is available to
    // show.
    ReplayManager::StopRecording();
    ShowBusy();
    co_await Until(ReplayManager::IsPreviewAvailable);
    ReplayManager::PreviewRecording();
    HideBusy();
    Close();
}
