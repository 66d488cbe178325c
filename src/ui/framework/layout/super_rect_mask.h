#pragma once

#include "engine/ui/mask.h"

/// A mask that only holds a slot of the `SuperRectManager`. It clips nothing: use `engine::Mask` for that.
class SuperRectMask : public engine::Mask {
public:
    /// True for a text.
    static bool SkipComponent(const Ref<SceneObject>& object);

    std::optional<engine::Rect> PerformClipping() const override { return std::nullopt; }

    int globalMaskIndex = 0;

private:
    void OnStarted() override;
    void OnDestroyed() override;
};
