#pragma once

#include "base/list.h"
#include "base/ptr.h"
#include "client/data/i_consumable.h"

namespace UI::FXUIHelper {

/// Has each reward that the top bar counts fly to its counter.
void PlayTopBarFlyFX(const List<Ptr<IConsumable>>& consumables);

}  // namespace UI::FXUIHelper
