/*
 * Plays the store against a JSON ledger on disk. A purchase appends an entry, while consumption or
 * an overdue refund marks it, so the file keeps the history. Operations that need the ledger read
 * it anew through `ReadLedger`, which also settles due refunds, so no purchase is held in memory
 * between calls. Results go as named messages through `Send` to one receiver, and a message whose
 * turn comes while none is set is dropped.
 */
#include "platform/services/billing.h"

#include "base/clock.h"
#include "base/format.h"
#include "platform/guid.h"
#include "platform/services/stand_in.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"

#include <algorithm>
#include <cmath>

namespace platform::Billing {
namespace {

using base::Json;

Receiver receiver;

// Copies both texts into the answer, which may outlive the caller's strings. The receiver is
// looked up when the answer runs, so one set in the meantime still gets it.
void Send(std::string message, std::string text = {})
{
    StandIn::Answer([=] {
        if (receiver)
            receiver(message, text);
    });
}

// A missing mark counts as false, so an entry fresh from `Charge`, which has neither, is
// unconsumed.
bool IsUnconsumed(const Json& purchase)
{
    return !purchase["consumed"].BoolOr(false) && !purchase["refunded"].BoolOr(false);
}

/// With the refunds that are due made.
Json ReadLedger()
{
    // A ledger that is absent or cannot be parsed counts as empty.
    Json ledger = Json::TryParse(TryReadFile(LedgerFile()).value_or("")).value_or(Json::Array());
    if (!ledger.IsArray())
        return Json::Array();
    const int64_t now = base::Clock::UtcNow().UnixMilliseconds();
    // Purchase times are in milliseconds: the default 72 hours become 259,200 seconds and then
    // 259,200,000 here.
    const auto refundAfter = static_cast<int64_t>(RefundAfterSeconds() * 1000);
    bool refunded = false;
    for (Json& purchase : ledger.EditItems()) {
        const Json& charged = purchase["purchaseInfo"]["purchaseTime"];
        // The limit is inclusive. An entry without a numeric time is never refunded.
        if (IsUnconsumed(purchase) && charged.IsNumber() && charged.AsInt64() + refundAfter <= now) {
            purchase.Set("refunded", true);
            refunded = true;
        }
    }
    // Reading writes the file only when a refund changed it.
    if (refunded)
        WriteFile(LedgerFile(), ledger.Write());
    return ledger;
}

// Null for a product that the setting does not list, which callers take as unknown to the store.
Json PriceOf(const std::string& bundleId)
{
    return Settings::Get("billing.prices")[bundleId];
}

bool IsOwned(const Json& purchase, const std::string& bundleId)
{
    return IsUnconsumed(purchase) && purchase["purchaseInfo"]["productId"] == bundleId;
}

// Does not check ownership, so the caller must have done so. Returns the new entry as text, the
// form that `GetInitialProducts` also sends.
std::string Charge(const std::string& bundleId)
{
    const Json info = Json::Object({{"orderId", Guid::New().ToText()}, {"packageName", Settings::Get("app.package")},
        {"productId", bundleId}, {"purchaseTime", base::Clock::UtcNow().UnixMilliseconds()}, {"purchaseState", 0}});
    Json ledger = ReadLedger();
    const std::string purchase = ledger.Add(Json::Object({{"purchaseInfo", info}})).Write();
    WriteFile(LedgerFile(), ledger.Write());
    return purchase;
}

}  // namespace

void SetReceiver(Receiver newReceiver)
{
    receiver = std::move(newReceiver);
}

void InitializeIAB(const std::string& key)
{
    StandIn::Record("Billing.InitializeIAB");
    StandIn::State().BillingKey = key;
    Send("BillingReady", IsBillingAvailable() && !key.empty() ? "true" : "false");
}

bool IsBillingAvailable()
{
    return Settings::Get("billing.available").BoolOr(false);
}

void GetInitialProducts()
{
    StandIn::Record("Billing.GetInitialProducts");
    const Json ledger = ReadLedger();
    // Due refunds are already marked at this point, so an overdue purchase is not reported.
    for (const Json& purchase : ledger.Items()) {
        if (IsUnconsumed(purchase))
            Send("CacheOldProducts", purchase.Write());
    }
    Send("StartupProductsReady");
}

// Unlisted ids are skipped, so the answer may be shorter than the request, or an empty array.
void GetProducts(const std::string& bundleIds)
{
    const Json ids = Json::Parse(bundleIds);
    StandIn::Record("Billing.GetProducts", ids);
    Json products = Json::Array();
    for (const Json& id : ids.Items()) {
        const Json price = PriceOf(id.AsString());
        if (price.IsNull())
            continue;
        // A price of 4.99 gives "$4.99" and 4990000 millionths. It is rounded because the product
        // of doubles can fall just below the whole number, and cutting it off would lose one.
        products.Add(Json::Object({{"id", id}, {"product_price", Format("${0:0.00}", price.AsDouble())},
            {"price", std::llround(price.AsDouble() * 1'000'000)}, {"price_currency_code", "USD"}}));
    }
    Send("ProductCallback", products.Write());
}

void PurchaseProduct(const std::string& bundleId)
{
    StandIn::Record("Billing.PurchaseProduct", bundleId);
    // Comes before the configured outcome, so an owned product is answered as such even under
    // "stall".
    if (std::ranges::any_of(ReadLedger().Items(), [&](const Json& purchase) { return IsOwned(purchase, bundleId); }))
        return Send("PurchaseCallback", std::string(AlreadyOwned));
    const Json outcome = Settings::Get("billing.outcome");
    // Sends no answer at all, which leaves the caller waiting.
    if (outcome == "stall")
        return;
    if (outcome == "cancel")
        return Send("PurchaseCallback", "Error: the player canceled");
    if (outcome == "fail" || PriceOf(bundleId).IsNull())
        return Send("PurchaseCallback", "Error: the store refused");
    // The ledger is written before the answer is queued, so a purchase whose answer is never
    // received still appears in `GetInitialProducts`.
    Send("PurchaseCallback", Charge(bundleId));
    Send("TestPurchase");
}

// Sends no answer, and changes nothing when no unconsumed purchase is found, which includes one
// whose refund has just fallen due.
void ConsumeProduct(const std::string& bundleId)
{
    StandIn::Record("Billing.ConsumeProduct", bundleId);
    Json ledger = ReadLedger();
    Json::ItemList& purchases = ledger.EditItems();
    const auto owned
        = std::ranges::find_if(purchases, [&](const Json& purchase) { return IsOwned(purchase, bundleId); });
    if (owned == purchases.end())
        return;
    // `owned` points into `ledger`, so the mark is part of what is written next.
    owned->Set("consumed", true);
    WriteFile(LedgerFile(), ledger.Write());
}

double RefundAfterSeconds()
{
    constexpr double DefaultHours = 72;
    return Settings::Get("billing.refund_after_hours").DoubleOr(DefaultHours) * 3600;
}

std::filesystem::path LedgerFile()
{
    return Folders::Data() / "billing_ledger.json";
}

}  // namespace platform::Billing
