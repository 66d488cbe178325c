#pragma once

#include "fx/tracks/visibility/fx_visibility_tracker.h"

/// Hides a part of a figure's own template whenever the figure's main mesh is hidden.
class FXCustomVisibilityTracker : public FXVisibilityTracker {
public:
    void SetupRenderer(const Ref<SceneObject>& object);

protected:
    void OnCreated() override { SetupRenderer(Object()); }
};
