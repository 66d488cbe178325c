#pragma once

#include "fx/tracks/visibility/fx_visibility_tracker.h"

/// What a track adds to its instance, so that it is hidden with the figure that it hangs on.
class FXAutoVisibilityTracker : public FXVisibilityTracker {
public:
    void SetupRenderer(const Ref<SceneObject>& parent);
};
