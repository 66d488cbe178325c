/*
 * Fills in the wave and prize labels, and holds the close callback until the window is destroyed.
 */
#include "ui/screens/campaign/event/rodevov_erez_checkpoint_controller.h"

#include "base/type.h"
#include "engine/ui/text.h"
#include "ui/screens/campaign/event/event_text.h"

namespace UI {

REGISTER_TYPE(RodevovErezCheckpointController);

void RodevovErezCheckpointController::Describe(base::Type<RodevovErezCheckpointController>& type)
{
    type.Base<WindowController>()
        .Field("WaveText", &RodevovErezCheckpointController::WaveText)
        .Field("RewardText", &RodevovErezCheckpointController::RewardText);
}

void RodevovErezCheckpointController::Init(const Config& config, Action onClose)
{
    _onClose = std::move(onClose);
    WaveText->SetText(EventText::Wave(config.Wave));
    RewardText->SetText(EventText::Prisms(config.Reward));
}

// The exchange empties `_onClose` before the call, so one stored callback runs at most once, ahead
// of the base class's own cleanup. An empty callback is skipped.
void RodevovErezCheckpointController::OnDestroyed()
{
    // A copy, because the window is going.
    if (const Action onClose = std::exchange(_onClose, {}))
        onClose();
    WindowController::OnDestroyed();
}

}  // namespace UI
