#pragma once

#include "fx/util/shift_base.h"

/// Moves its object in a straight line.
class ShiftPosition : public ShiftBase {
public:
    static void Describe(base::Type<ShiftPosition>& type);

    void Init() override;
    void Activate() override;
    void UpdateAction() override;

    /// The way of one pass.
    Vec3 Delta;
    bool UseLocalPositionAsStart = false;

private:
    Vec3 _from;
    Vec3 _to;
};
