#include "progression/products_manager.h"

#include "base/not_built.h"

void ProductsManager::UpdateProductsWithRecipes(const OrderedMap<std::string, int>& recipesCount)
{
    NOT_BUILT();
}

void ProductsManager::GetProductsAndPrismShop(Completion<Ptr<QEL::Client::Service::StoreResponse>> done)
{
    NOT_BUILT();
    done(nullptr, nullptr);
}

void ProductsManager::ValidateOldReceipts(std::function<void()> done)
{
    NOT_BUILT();
    done();
}

Ptr<Product> ProductsManager::GetProductById(std::string_view) const
{
    NOT_BUILT();
    return {};
}

List<Ptr<Product>> ProductsManager::FilterByCategory(ProductCategory) const
{
    NOT_BUILT();
    return {};
}
