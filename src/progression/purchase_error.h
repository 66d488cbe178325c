#pragma once

namespace UI::StoreUtilities {

/// Tells the player that a purchase has failed.
void ShowPurchaseError();

}  // namespace UI::StoreUtilities
