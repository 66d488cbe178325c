#pragma once

#include "base/describe.h"
#include "base/list.h"

#include <string>

/// A store's proof of a purchase.
struct Receipt {};

struct AndroidReceipt : Receipt {
    static void Describe(base::Type<AndroidReceipt>& type);

    /// Reads the member "purchaseInfo" of a JSON object. Any other text changes nothing.
    void ParseReceipt(const std::string& s);

    std::string notificationId;
    std::string orderId;
    std::string packageName;
    std::string productId;
    int64_t purchaseTime = 0;
    int purchaseState = 0;
};

struct iOSReceipt : Receipt {
    static void Describe(base::Type<iOSReceipt>& type);

    /// The text is nothing but the transaction's id.
    void ParseReceipt(const std::string& s);

    std::string original_purchase_date_pst;
    int64_t original_transaction_id = 0;
    int64_t original_purchase_date_ms = 0;
    int64_t transaction_id = 0;
    int quantity = 0;
    std::string product_id;
    int64_t purchase_date_ms = 0;
    std::string purchase_date;
    std::string original_purchase_date;
    std::string purchase_date_pst;
    std::string bid;
    int64_t item_id = 0;
};

/// A purchase that is paid for, and that the server has neither accepted nor rejected.
struct LocalPurchase {
    static void Describe(base::Type<LocalPurchase>& type);

    std::string ProductId;
    std::string Receipt;
};

/// All of them, as the device stores them.
struct LocalPurchaseData {
    static void Describe(base::Type<LocalPurchaseData>& type);

    List<LocalPurchase> Purchases;
};

/// A paid purchase that the server has turned away for good. The device's store still holds its charge, and lays it
/// back at each start until it refunds it: it is never sent again.
struct RefusedPurchase {
    static void Describe(base::Type<RefusedPurchase>& type);

    std::string ProductId;
    std::string Receipt;
    /// When the store gives the money back and sells the product again, in Unix milliseconds.
    int64_t RefundAt = 0;
};

struct RefusedPurchaseData {
    static void Describe(base::Type<RefusedPurchaseData>& type);

    List<RefusedPurchase> Purchases;
};

/// What the device notes of its pending receipts beside the list itself, by receipt: whose fate the player has not
/// heard of (the screen that waited went with the session, or the game with the player), and whose charge the store
/// has already taken, once the balance showed its grant.
struct PurchaseNotes {
    static void Describe(base::Type<PurchaseNotes>& type);

    List<std::string> Untold;
    List<std::string> Consumed;
};
