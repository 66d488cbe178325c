/*
 * Binds receipts and purchase records to JSON by member name, and fills the two kinds of receipt
 * from a store's text. The quoted names are the keys in the text itself, so text written under one
 * name is not found again after that name changes. The Android receipt is read through its own
 * binding, whereas the iOS one takes its text as a bare number and leaves its binding aside.
 */
#include "progression/billing/receipts.h"

#include "base/json_binding.h"
#include "base/log.h"
#include "base/type.h"

void AndroidReceipt::Describe(base::Type<AndroidReceipt>& type)
{
    type.Field("notificationId", &AndroidReceipt::notificationId)
        .Field("orderId", &AndroidReceipt::orderId)
        .Field("packageName", &AndroidReceipt::packageName)
        .Field("productId", &AndroidReceipt::productId)
        .Field("purchaseTime", &AndroidReceipt::purchaseTime)
        .Field("purchaseState", &AndroidReceipt::purchaseState);
}

void AndroidReceipt::ParseReceipt(const std::string& s)
{
    // The new receipt is built in full before it is assigned, so an exception on the way leaves
    // the old fields whole. On success all fields are replaced together, and nothing of an earlier
    // receipt remains.
    try {
        *this = base::FromJson<AndroidReceipt>(base::Json::Parse(s).At("purchaseInfo"));
    } catch (const base::JsonError&) {
        base::LogWarning("AndroidReceipt: Unable to parse Receipt");
    }
}

void iOSReceipt::Describe(base::Type<iOSReceipt>& type)
{
    type.Field("original_purchase_date_pst", &iOSReceipt::original_purchase_date_pst)
        .Field("original_transaction_id", &iOSReceipt::original_transaction_id)
        .Field("original_purchase_date_ms", &iOSReceipt::original_purchase_date_ms)
        .Field("transaction_id", &iOSReceipt::transaction_id)
        .Field("quantity", &iOSReceipt::quantity)
        .Field("product_id", &iOSReceipt::product_id)
        .Field("purchase_date_ms", &iOSReceipt::purchase_date_ms)
        .Field("purchase_date", &iOSReceipt::purchase_date)
        .Field("original_purchase_date", &iOSReceipt::original_purchase_date)
        .Field("purchase_date_pst", &iOSReceipt::purchase_date_pst)
        .Field("bid", &iOSReceipt::bid)
        .Field("item_id", &iOSReceipt::item_id);
}

// Only `transaction_id` is written, and the other fields keep what they had. Text that yields no
// number sets the id to 0, even over an earlier id, so 0 has to be read as "no transaction".
void iOSReceipt::ParseReceipt(const std::string& s)
{
    // Neither is logged: the id is the whole receipt.
    transaction_id = base::Json(s).Int64Or(0);
}

void LocalPurchase::Describe(base::Type<LocalPurchase>& type)
{
    type.Field("ProductId", &LocalPurchase::ProductId).Field("Receipt", &LocalPurchase::Receipt).OmitEmpty();
}

void LocalPurchaseData::Describe(base::Type<LocalPurchaseData>& type)
{
    type.Field("Purchases", &LocalPurchaseData::Purchases);
}

void RefusedPurchase::Describe(base::Type<RefusedPurchase>& type)
{
    type.Field("ProductId", &RefusedPurchase::ProductId)
        .Field("Receipt", &RefusedPurchase::Receipt)
        .Field("RefundAt", &RefusedPurchase::RefundAt);
}

void RefusedPurchaseData::Describe(base::Type<RefusedPurchaseData>& type)
{
    type.Field("Purchases", &RefusedPurchaseData::Purchases);
}

void PurchaseNotes::Describe(base::Type<PurchaseNotes>& type)
{
    type.Field("Untold", &PurchaseNotes::Untold).Field("Consumed", &PurchaseNotes::Consumed);
}
