#pragma once

#include "progression/billing/in_app_purchase_manager.h"

/// The billing of the app's activity, which answers by calling this component's methods by name.
class InAppPurchase_Android : public InAppPurchaseManager {
public:
    /// A purchase that the store still holds, with its receipt.
    struct ItemsToRestore {
        std::string bundleId;
        std::string token;
    };

    static void Describe(base::Type<InAppPurchase_Android>& type);
    /// Empty until the server has sent the billing key.
    static Ref<InAppPurchase_Android> Current() { return Instance().As<InAppPurchase_Android>(); }

    static std::string EncryptBase64(std::string_view text);
    static std::string DecryptBase64(std::string_view text);
    /// Byte by byte, which for a billing key and its pad, both ASCII, is character by character.
    static std::string XORCrypt(std::string_view pass, std::string_view key);

    void StartInAppManager(const std::string& key);
    /// Takes on the purchase, the price query and the old purchases that the other bridge has not finished with.
    void TakeOver(const Ref<InAppPurchase_Android>& previous);
    List<ItemsToRestore> TakeItemsToRestore() { return std::exchange(itemList, {}); }

    void PurchaseItem(const Ptr<Product>& product) override;
    void GetProducts(const List<std::string>& products, std::function<void()> cb) override;
    void CacheOldProducts(const std::string& info) override;

private:
    void BillingReady(const std::string& connected);
    void StartupProductsReady(const std::string&) { _isBillingInitialized = true; }
    void ProductCallback(const std::string& text);
    void PurchaseCallback(const std::string& info);
    void TestPurchase(const std::string&);

    /// The billing key, still scrambled.
    static inline std::string srcKey;

    Ptr<Product> _product;
    /// Everyone who waits for prices.
    std::function<void()> productRequestCallback;
    List<ItemsToRestore> itemList;
};
