/*
 * Resizes both images from the bar's fields whenever the value is set and once at the start.
 * Changing a size field alone redraws nothing.
 */
#include "core/components/progress_bar.h"

#include "base/type.h"

void ProgressBar::Describe(base::Type<ProgressBar>& type)
{
    type.Base<Component>()
        .Field("Width", &ProgressBar::Width)
        .Field("Height", &ProgressBar::Height)
        .Field("BackgroundBuffer", &ProgressBar::BackgroundBuffer)
        .Property("BarValue", &ProgressBar::BarValue, &ProgressBar::SetBarValue)
        .OptionalField("Foreground", &ProgressBar::Foreground)
        .OptionalField("Background", &ProgressBar::Background);
}

void ProgressBar::SetBarValue(float value)
{
    _barValue = value;
    Redraw();
}

void ProgressBar::Redraw() const
{
    if (Background)
        Background->RectTransform()->SetSize({Width + BackgroundBuffer, Height + BackgroundBuffer});
    if (!Foreground)
        return;

    const auto full = static_cast<float>(Width);
    const float filled = full * _barValue;
    Foreground->RectTransform()->SetSize({filled, Height});
    // Shifting by half the missing width keeps the left edge still: at 0.25 of a width of 200,
    // filled is 50 and x is -75, so the edge stays at -100.
    Foreground->Object()->SetLocalPosition({(filled - full) / 2, Foreground->Object()->LocalPosition().y, 0});
}
