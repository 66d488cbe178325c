#pragma once

#include "client/data/model/store/product.h"

#include <functional>

/// How the screens of Zudazov Ariv buy one of the event's potions.
namespace UI::EventPotionPurchase {

/// Buys the product when the player can pay for it, or else offers the emeralds that are missing. `onBought` runs
/// only after a purchase that brought its drops; a failed one tells the player, and frees the input either way.
void Buy(const Ptr<Product>& product, std::function<void()> onBought);

}  // namespace UI::EventPotionPurchase
