#pragma once

#include "base/ordered_map.h"
#include "client/data/model/store/product.h"
#include "client/response_error.h"
#include "engine/scene/singleton.h"

namespace QEL::Client::Service {
struct StoreResponse;
}

/// The store's catalogue.
class ProductsManager : public Singleton<ProductsManager> {
public:
    const List<Ptr<Product>>& Products() const { return _products; }
    enum class ProductCategory { PRISM, GACHA, ESSENCE, SPECIALS, ITEMS, VAULT, OFFER, HIDDEN, PVP_CHEST };

    Ptr<Product> GetProductById(std::string_view id) const;
    List<Ptr<Product>> FilterByCategory(ProductCategory category) const;
    void GetProductsAndPrismShop(Completion<Ptr<QEL::Client::Service::StoreResponse>> done);
    /// Sends the receipts of purchases that the server has not confirmed.
    void ValidateOldReceipts(std::function<void()> done);
    void UpdateProductsWithRecipes(const OrderedMap<std::string, int>& recipesCount);

private:
    List<Ptr<Product>> _products;
};
