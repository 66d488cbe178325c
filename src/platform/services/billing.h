#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// The device's store, as the app's activity offers it. It answers with named messages, each with one text.
///
/// The desktop's stand-in charges no money. It sells what the setting "billing.prices" lists, ends a purchase as
/// "billing.outcome" says, and keeps each purchase in a ledger until it is consumed.
namespace platform::Billing {

using Receiver = std::function<void(const std::string& message, const std::string& text)>;

void SetReceiver(Receiver receiver);

/// Answers "BillingReady", with "true" when the store has connected.
void InitializeIAB(const std::string& key);
bool IsBillingAvailable();
/// Answers "CacheOldProducts" for each purchase that was never consumed, and then "StartupProductsReady".
void GetInitialProducts();
/// Takes a JSON array of ids. Answers "ProductCallback" with the prices of those that the store knows.
void GetProducts(const std::string& bundleIds);
/// Answers "PurchaseCallback" with the purchase, or with a text that holds "Error". A purchase that cost nothing is
/// also announced as "TestPurchase".
void PurchaseProduct(const std::string& bundleId);
/// Ends the oldest purchase of the product.
void ConsumeProduct(const std::string& bundleId);

std::filesystem::path LedgerFile();

}  // namespace platform::Billing
