#pragma once

#include "fx/core/fx_track.h"

class FXPropController;

/// Holds a hidden instance of a prop, which its events show or copy, and switches the props of the figure itself.
class FXPropTrack : public FXTrack {
public:
    static void Describe(base::Type<FXPropTrack>& type);

    void Initialize() override;
    void ClearPrefab() override;

    /// The `FXPropController` of the effect's target, if it has one.
    Ref<FXPropController> TargetProps() const;

    /// Shows all of the figure's own props again when the effect is over.
    bool restorePropsOnCleanup = false;

protected:
    std::string_view MainEventId() const override { return "FXEnablePropPrefabEvent"; }
};
