#pragma once

#include "base/ordered_map.h"
#include "client/data/model/store/product.h"
#include "engine/scene/singleton.h"

/// The bridge to the store's billing, on any platform. This base sells nothing.
class InAppPurchaseManager : public Singleton<InAppPurchaseManager> {
public:
    using ProductInfo = QEL::Client::Model::ProductInfo;

    /// Starts billing anew, with a bridge that takes over what the last one had under way. The key is as the server
    /// sent it, still scrambled.
    static void Initialize(const std::string& key);

    /// The store has finished starting, whether or not it could connect.
    bool isBillingInitialized() const { return _isBillingInitialized; }
    bool IsBillingAvailable() const { return _isBillingAvailable; }
    /// The prices of the last `GetProducts`, by bundle id.
    const OrderedMap<std::string, Ptr<ProductInfo>>& ProductList() const { return productList; }

    virtual void FailedTransation(const std::string& /*result*/) {}
    /// `ProductsManager` hears how it ends.
    virtual void PurchaseItem(const Ptr<Product>& /*product*/) {}
    virtual void GetProducts(const List<std::string>& /*products*/, std::function<void()> cb) { cb(); }
    virtual void SetTempKey(const std::string& /*key*/) {}
    virtual void Restore() {}
    virtual void CacheOldProducts(const std::string& /*info*/) {}
    virtual void UpdateProductByBundleId(const std::string& /*bundleId*/) {}

protected:
    bool _isBillingAvailable = false;
    bool _isBillingInitialized = false;
    OrderedMap<std::string, Ptr<ProductInfo>> productList;
};
