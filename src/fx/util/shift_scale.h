#pragma once

#include "fx/util/shift_base.h"

/// Grows or shrinks its object.
class ShiftScale : public ShiftBase {
public:
    static void Describe(base::Type<ShiftScale>& type);

    void UpdateAction() override;

    Vec3 From{1};
    Vec3 To{1};
};
