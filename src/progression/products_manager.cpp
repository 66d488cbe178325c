#include "progression/products_manager.h"

#include "base/not_built.h"

void ProductsManager::UpdateProductsWithRecipes(const OrderedMap<std::string, int>& recipesCount)
{
    NOT_BUILT();
}
