#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// The device's store, as the app's activity offers it. It answers with named messages, each with one text.
///
/// The desktop's stand-in charges no money. It sells what the setting "billing.prices" lists, ends a purchase as
/// "billing.outcome" says, and keeps each purchase in a ledger, marked once it is consumed. Like the stores of phones,
/// it holds at most one unconsumed purchase of a product, which is what lets a consumption name only the product. And
/// like them, it gives back what is never consumed, once `RefundAfterSeconds` have passed since the charge.
namespace platform::Billing {

/// The answer to a purchase of a product whose last purchase has not been consumed.
inline constexpr std::string_view AlreadyOwned = "Error: the product is already owned";

using Receiver = std::function<void(const std::string& message, const std::string& text)>;

void SetReceiver(Receiver receiver);

/// Answers "BillingReady", with "true" when the store has connected.
void InitializeIAB(const std::string& key);
bool IsBillingAvailable();
/// Answers "CacheOldProducts" for each purchase that was never consumed, and then "StartupProductsReady".
void GetInitialProducts();
/// Takes a JSON array of ids. Answers "ProductCallback" with the prices of those that the store knows.
void GetProducts(const std::string& bundleIds);
/// Answers "PurchaseCallback" with the purchase, or with a text that holds "Error", such as `AlreadyOwned`. A
/// purchase that cost nothing is also announced as "TestPurchase".
void PurchaseProduct(const std::string& bundleId);
/// Ends the unconsumed purchase of the product, after which the product can be bought again.
void ConsumeProduct(const std::string& bundleId);

/// How long after its charge a purchase that was never consumed is refunded, and ends, so that the product can be
/// bought again: the setting "billing.refund_after_hours", three days without it, as phones' stores do with a purchase
/// that the app never confirms.
double RefundAfterSeconds();

/// A JSON array of purchases {"purchaseInfo", "consumed", "refunded"}, in the order they were charged.
std::filesystem::path LedgerFile();

}  // namespace platform::Billing
