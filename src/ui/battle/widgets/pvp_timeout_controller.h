#pragma once

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}

/// Counts down the last seconds of a turn in a live match. Time spent in the background counts too.
class PVPTimeoutController : public Component {
public:
    static constexpr int TIMEOUT_THRESHOLD = 5;
    static constexpr float WAIT_TIME = 1;
    static constexpr char CLIP_TIMEOUT_NUMBER[] = "PvPTimeCalloutNumber";
    static constexpr char CLIP_TIMEOUT_TEXT_INTRO[] = "PvPTimeCalloutIntro";
    static constexpr char CLIP_TIMEOUT_TEXT_OUTRO[] = "PvPTimeCalloutOutro";
    static constexpr char CLIP_TIMEOUT_TEXT_IDLE[] = "PvPTimeCalloutIdle";

    static void Describe(base::Type<PVPTimeoutController>& type);

    /// `remainder` is the seconds of the countdown that have passed already.
    void StartTimer(float remainder, std::function<void()> onFinished);
    /// Hides the countdown without calling back.
    void StopTimer();

    Ref<engine::Text> TimeoutText;
    Ref<engine::Text> TimeoutNumber;
    Ref<engine::ClipPlayer> TimeoutTextAnim;
    Ref<engine::ClipPlayer> TimeoutNumberAnim;

private:
    void OnApplicationPause(bool paused) override;

    Routine CountDown();
    void ShowCount();
    void Resume(double secondsAway);
    void Finish();

    int _count = 0;
    std::function<void()> _onTimeFinished;
    bool _timerActive = false;
    std::optional<base::DateTime> _timeMinimized;  ///< Set while the game is in the background.
};
