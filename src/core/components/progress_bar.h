#pragma once

#include "engine/scene/decoration.h"
#include "engine/ui/image.h"

/// A bar of two centred images, whose foreground grows from the left edge.
class ProgressBar : public Component, public engine::IDecoration {
public:
    static void Describe(base::Type<ProgressBar>& type);

    /// From 0 to 1.
    float BarValue() const { return _barValue; }
    void SetBarValue(float value);

    int Width = 0;
    int Height = 0;
    /// How much wider and higher the background is.
    int BackgroundBuffer = 0;
    Ref<engine::Image> Foreground;
    Ref<engine::Image> Background;

protected:
    void OnStarted() override { Redraw(); }

private:
    void Redraw() const;

    float _barValue = 0;
};
