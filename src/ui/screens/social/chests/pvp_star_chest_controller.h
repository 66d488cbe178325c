#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Image;
}

namespace UI {

class ButtonBaseController;
class FXUIController;
class ProgressBarWidgetController;
class TimerWidgetController;

/// The chest that the stars of ranked matches fill. Once claimed, it rests for a while.
class PVPStarChestController : public Component {
public:
    static void Describe(base::Type<PVPStarChestController>& type);

    /// `stars` are those of the last match. They are left out until "ANIMATE_STAR_CHEST_COUNT" counts them in.
    void SetUpProgress(int stars);
    void Refresh(int stars) { SetUpProgress(stars); }
    void StartStarAnimation();
    void OnClickOpen();

    Ref<engine::Image> ChestIcon;
    Ref<ProgressBarWidgetController> ProgressBar;
    Ref<ButtonBaseController> OpenButton;
    Ref<engine::ClipPlayer> TextPulseAnim;
    Ref<FXUIController> OpenFX;
    Ref<TimerWidgetController> TimerWidget;

protected:
    void OnDestroyed() override { StopListening(); }

private:
    /// False when there is none.
    bool ShowCoolDown();
    void ShowSettled() { SetUpProgress(0); }
    Routine CountStars();
    float Fraction(int count) const;
    std::string Label(int count) const;
    void StopListening();
    void OnRevealComplete();

    int _stars = 0;
    int _prevStars = 0;
    int _required = 0;
};

}  // namespace UI
