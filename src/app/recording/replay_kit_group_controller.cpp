/*
 * Keeps the recording label and its glow in step with the capture overlay. While enabled, the
 * component listens for the overlay's event and answers it with Refresh, which reads the state
 * from ReplayManager instead of taking it from the event. Refresh can therefore be called at any
 * time, and creation and Toggle do so too.
 */
#include "app/recording/replay_kit_group_controller.h"

#include "app/recording/replay_manager.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/ui/text.h"

namespace {

constexpr auto OverlayChanged = GameEventsConstants::ANDROID_VIDEO_CAPTURE_OVERLAY_STATE_CHANGED;

}  // namespace

void ReplayKitGroupController::Describe(base::Type<ReplayKitGroupController>& type)
{
    type.Base<Component>()
        .Field("GroupObject", &ReplayKitGroupController::GroupObject)
        .Field("GlowObject", &ReplayKitGroupController::GlowObject)
        .Field("RecordText", &ReplayKitGroupController::RecordText);
}

void ReplayKitGroupController::OnEnabled()
{
    GameEventsManager::Instance()->RegisterListener(OverlayChanged, this, &ReplayKitGroupController::Refresh);
}

void ReplayKitGroupController::OnDisabled()
{
    // Mirrors the registration in OnEnabled argument for argument; the two must be changed
    // together.
    GameEventsManager::Instance()->UnregisterListener(OverlayChanged, this, &ReplayKitGroupController::Refresh);
}

void ReplayKitGroupController::Toggle(bool on)
{
    GroupObject->SetActive(on);
    // Reads the state afresh, which also catches a change that came while the component was
    // disabled and not listening.
    if (on)
        Refresh();
}

void ReplayKitGroupController::Refresh()
{
    const bool isCapturing = ReplayManager::IsCaptureOverlayOpen();
    // An open overlay takes precedence over a broadcast: this text is used only when the glow is
    // off.
    const auto otherwise = ReplayManager::IsBroadcasting() ? "ID_BUTTON_STREAMING" : "ID_BUTTON_NOTRECORDING";
    GlowObject->SetActive(isCapturing);
    RecordText->SetText(Localize(isCapturing ? "ID_BUTTON_RECORDING" : otherwise));
}
