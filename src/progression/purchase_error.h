#pragma once

#include "client/response_error.h"

namespace UI::StoreUtilities {

/// The failures of a purchase that the game tells of in words of its own, as the products manager makes them and
/// `ShowPurchaseError` tells them.
struct PurchaseMessages {
    /// The server has refused a paid purchase for good. "{0}" is the time until the store gives the charge back.
    static inline const std::string Refused = "ID_ERROR_PURCHASE_REFUSED";
    /// The same of a purchase whose charge the store had already taken, as the balance showed its grant.
    static inline const std::string RefusedAfterCharge = "ID_ERROR_PURCHASE_REFUSED_CHARGED";
    /// A purchase with the game's own money that the server turned away with the session. "{0}" is its name.
    static inline const std::string NotMade = "ID_ERROR_PURCHASE_NOT_MADE";
    /// The store sells no other of the product until it has given back a refused one's charge, in "{0}".
    static inline const std::string RefundPending = "ID_ERROR_STORE_REFUND_PENDING";
    /// The store sells no other of the product while the server has not confirmed the one bought.
    static inline const std::string AlreadyOwned = "ID_ERROR_STORE_ALREADY_OWNED";
    /// The store's own screens have not come back.
    static inline const std::string StoreUnanswered = "ID_ERROR_STORE_UNANSWERED";
};

/// Tells the player that a purchase has failed. A purchase that may still come about (the server has kept its receipt,
/// or carried it out without answering, or the device's store has not answered) is not called a failure: the player is
/// told what becomes of it, unless the connection has said so already.
void ShowPurchaseError(const Ptr<QEL::Client::ResponseError>& error = nullptr);

/// The words that tell the player, once signed in again, that a purchase that the server turned away with the session
/// was not made. `productName` is the id of the product's name.
std::string PurchaseNotMadeWords(const std::string& productName);

}  // namespace UI::StoreUtilities
