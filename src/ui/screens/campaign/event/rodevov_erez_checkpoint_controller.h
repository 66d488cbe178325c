#pragma once

#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

/// Tells that a checkpoint of Zudazov Ariv was reached, or the whole road won, and what it paid.
class RodevovErezCheckpointController : public WindowController {
public:
    struct Config {
        int Wave = 0;
        int Reward = 0;  ///< Prisms.
    };

    static void Describe(base::Type<RodevovErezCheckpointController>& type);

    /// `onClose` runs when the window is gone, however it was closed.
    void Init(const Config& config, Action onClose);

    Ref<engine::Text> WaveText;
    Ref<engine::Text> RewardText;

private:
    void OnDestroyed() override;

    Action _onClose;
};

}  // namespace UI

using UI::RodevovErezCheckpointController;
