#pragma once

#include "client/data/consumables.h"

namespace CardPrefabsHelper {

/// The UI template that shows a reward as a card: the item's own if it has one, else the one for its type.
std::string GetCardPrefabPathForConsumable(Consumables::Types consumableType, std::string_view itemId);

}  // namespace CardPrefabsHelper
