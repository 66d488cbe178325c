#pragma once

#include "base/list.h"
#include "base/ptr.h"
#include "client/data/i_consumable.h"
#include "ui/framework/effects/fx_ui_types.h"

namespace UI::FXUIHelper {

/// `NONE` for what the top bar does not count.
FXFlyingType FlyingTypeOf(Consumables::Types type);

/// Has each reward that the top bar counts fly to its counter.
void PlayTopBarFlyFX(const List<Ptr<IConsumable>>& consumables);

}  // namespace UI::FXUIHelper
