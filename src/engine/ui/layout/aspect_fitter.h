#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// `FitInParent` and `EnvelopeParent` measure against the area that the object's anchoring gives it.
enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
DESCRIBE_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent);

/// Keeps its rectangle at one ratio of width to height.
class AspectFitter final : public UiComponent {
public:
    static void Describe(base::Type<AspectFitter>& type);

    AspectMode Mode() const { return _mode; }
    float Ratio() const { return _ratio; }
    void SetMode(AspectMode mode) { SetForLayout(_mode, mode); }
    void SetRatio(float ratio) { SetForLayout(_ratio, std::max(ratio, 0.001f)); }

    /// The size that the rectangle takes in so much room.
    Vec2 Fitted(Vec2 room) const;
    /// The length along a dimension, if the other one controls it and is known.
    std::optional<float> ControlledLength(Dimension dimension, float across) const;

private:
    void OnEnabled() override { InvalidateLayout(); }

    AspectMode _mode = AspectMode::None;
    float _ratio = 1;
};

}  // namespace engine
