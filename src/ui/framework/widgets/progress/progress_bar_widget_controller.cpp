/*
 * Shows a fraction as the x scale of `Bar`, which is also the only place where the fraction is
 * kept. `Set` jumps there at once, while `Grow` and `Drain` check the direction and start a
 * routine that moves the bar through `MoveTo`. A second routine plays the growing sound until
 * `_progressBarDone` is set. Callbacks run after the move has ended.
 */
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"

namespace UI {
namespace {

// The pause between two plays of the growing sound.
constexpr float TickSeconds = 0.1f;

}  // namespace

void ProgressBarWidgetController::Describe(base::Type<ProgressBarWidgetController>& type)
{
    type.Base<Component>()
        .Field("AnimConstantTime", &ProgressBarWidgetController::AnimConstantTime)
        .Field("Bar", &ProgressBarWidgetController::Bar)
        .OptionalField("Text", &ProgressBarWidgetController::Text);
}

void ProgressBarWidgetController::OnCreated()
{
    _fxController = GetComponentInChildren<FXUIController>();
}

// A progress of 1.3 shows as 1, and -0.2 as 0.
void ProgressBarWidgetController::Set(float progress, const std::string& text)
{
    ShowFraction(progress > 0 ? std::min(progress, 1.0f) : 0);  // 0 out of 0 is not a number, and shows as empty.
    if (!text.empty())
        SetBarText(text);
}

void ProgressBarWidgetController::SetBarText(const std::string& text)
{
    if (Text)
        Text->SetText(text);
}

float ProgressBarWidgetController::Fraction() const
{
    return Bar->LocalScale().x;
}

void ProgressBarWidgetController::ShowFraction(float fraction)
{
    const Vec3 scale = Bar->LocalScale();
    Bar->SetLocalScale({fraction, scale.y, scale.z});
}

void ProgressBarWidgetController::Grow(float target, std::function<void()> onComplete)
{
    // These cases call back before `Grow` returns, with no sound and no wait. A bar at 1 with a
    // target of 0.4 stays at 1, so after a level-up set it to 0 before growing it again.
    if (IsBarFull() || target == Fraction()) {
        if (onComplete)
            onComplete();
    } else if (target < Fraction()) {
        base::LogError("Trying to grow the bar backwards! If we're leveling up, grow the bar to 1 first.");
    } else {
        // The flag is still true from an earlier grow, and the sound loop would end at once if it
        // were not cleared first.
        _progressBarDone = false;
        StartRoutine(ProgressBarSound());
        StartRoutine(GrowRoutine(target, std::move(onComplete)));
    }
}

void ProgressBarWidgetController::Drain(float target, std::function<void()> onComplete)
{
    // Unlike in `Grow`, a target equal to the present fraction still takes the full time before
    // the callback.
    if (target > Fraction())
        base::LogError("Trying to drain the bar backwards.");
    else
        StartRoutine(DrainRoutine(target, std::move(onComplete)));
}

void ProgressBarWidgetController::StopBar()
{
    if (_fxController)
        _fxController->StopPartcle(0);
}

Routine ProgressBarWidgetController::GrowRoutine(float target, std::function<void()> onComplete)
{
    co_await MoveTo(target);
    if (IsBarFull())
        AudioManager::PlaySound("ui_fx_progress_bar_end");
    // Set before the callback, which may call `Grow` again. Done afterwards, it would silence the
    // grow that the callback had just begun.
    _progressBarDone = true;
    if (onComplete)
        onComplete();
}

Routine ProgressBarWidgetController::DrainRoutine(float target, std::function<void()> onComplete)
{
    co_await MoveTo(target);
    if (onComplete)
        onComplete();
}

// Each move writes the same scale, so let one finish before starting the next.
Routine ProgressBarWidgetController::MoveTo(float target)
{
    if (_fxController)
        _fxController->PlayParticle(0);
    const float start = Fraction();
    for (float time = 0; time <= AnimConstantTime;) {
        time += engine::Time::Delta();
        // The last step writes the target itself, so rounding cannot leave a bar grown to 1 just
        // short of full. Over 1 second from 0.2 to 0.8, the bar stands at 0.5 after half a second.
        // A time of 0 goes straight to the target and never divides.
        ShowFraction(time >= AnimConstantTime ? target : base::Lerp(start, target, time / AnimConstantTime));
        co_await NextFrame();
    }
    StopBar();
}

Routine ProgressBarWidgetController::ProgressBarSound()
{
    // The flag is looked at between waits, so the loop can outlast the move by up to one pause.
    while (!_progressBarDone) {
        AudioManager::PlaySound("ui_fx_progress_bar");
        co_await Seconds(TickSeconds);
    }
}

}  // namespace UI
