/*
 * A popup that is opened through its static method and closes itself when the count is done.
 */
#pragma once

#include "app/recording/replay_kit_options.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

/// Counts down from three before a recording or a broadcast begins.
class ReplayKitCountdownController : public WindowController {
public:
    using RecordType = ReplayKitOptions::RecordType;

    static void Describe(base::Type<ReplayKitCountdownController>& type);
    // Returns before the count is over; listen for REPLAY_KIT_OPTIONS_CHANGED to learn of its end.
    static void ShowCountdown(RecordType type);

    // This and ActionAnim show the closing label, the other pair the numbers.
    Ref<engine::Text> ActionText;
    Ref<engine::Text> CountText;
    Ref<engine::Animator> ActionAnim;
    Ref<engine::Animator> CountAnim;

private:
    Routine CountDown(RecordType type);
};
