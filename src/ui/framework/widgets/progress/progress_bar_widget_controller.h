#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace UI {

class FXUIController;

/// A bar that shows a fraction as its width, and can grow and drain to another.
class ProgressBarWidgetController : public Component {
public:
    static void Describe(base::Type<ProgressBarWidgetController>& type);

    /// An empty text leaves the label as it is.
    void Set(float progress, const std::string& text = {});
    void SetBarText(const std::string& text);
    float Fraction() const;
    bool IsBarFull() const { return Fraction() >= 1; }

    /// A target on the wrong side is an error, and never calls back. A full bar counts as grown to any target.
    void Grow(float target, std::function<void()> onComplete = {});
    void Drain(float target, std::function<void()> onComplete = {});
    /// Stops the bar's sparks.
    void StopBar();

    /// The seconds that every grow and drain takes, however far it goes.
    float AnimConstantTime = 1;
    Ref<SceneObject> Bar;
    Ref<engine::Text> Text;

protected:
    void OnCreated() override;

private:
    Routine GrowRoutine(float target, std::function<void()> onComplete);
    Routine DrainRoutine(float target, std::function<void()> onComplete);
    Routine MoveTo(float target);
    Routine ProgressBarSound();
    void ShowFraction(float fraction);

    Ref<FXUIController> _fxController;
    bool _progressBarDone = false;
};

}  // namespace UI

using UI::ProgressBarWidgetController;
