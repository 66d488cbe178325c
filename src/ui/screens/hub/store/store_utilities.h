#pragma once

#include "client/data/model/heroes/i_card.h"
#include "client/data/model/store/prism_shop.h"
#include "client/data/model/store/product.h"
#include "progression/purchase_error.h"
#include "ui/framework/effects/fx_ui_types.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {
class CardPopupController;
}

/// What the screens that sell something share: the news of a purchase, and the buying of prism shop items.
namespace UI::StoreUtilities {

using Action = std::function<void()>;

/// The currencies then fly to the top bar, in that order.
void ShowPurchaseConfirmation(const List<FXFlyingType>& flights);
void ShowPurchaseConfirmation(FXFlyingType flight);
/// Nothing flies without a top bar.
void PlayFlight(FXFlyingType flight);
/// The currencies that the product features, emeralds first.
List<FXFlyingType> FlightsOf(const Ptr<Product>& product);

/// These pay in essence, and offer to make up what is missing. The callback follows the server's answer, even a
/// refusal.
void OnPurchasePrism(const Ptr<PrismShopItem>& item, bool inStore, const Action& callback);
void OnPurchaseMultiplePrism(const Ptr<PrismShopItem>& item, bool inStore, const Action& callback);
/// Takes the badge off the prism shop until it restocks.
void MarkPrismShopSeen();

/// Opens the popup of a card that is for sale; tell it the price next. Empty when it cannot be opened.
Ref<CardPopupController> OpenCardPopup(const Ptr<ICard>& card);

/// Of its first featured item.
int ProductQuantity(const Ptr<Product>& product);
/// For a button that spends emeralds.
std::string UseEmeraldsLabel(int emeralds);

/// The popups that cells of the prism shop have opened: one of each kind at most.
inline Ref<CardPopupController> OpenAbilityPopup;
inline Ref<WindowController> OpenPrismPopup;

}  // namespace UI::StoreUtilities

namespace StoreUtilities = UI::StoreUtilities;
