#pragma once

#include "base/ordered_map.h"
#include "engine/scene/singleton.h"

/// The store's catalogue.
class ProductsManager : public Singleton<ProductsManager> {
public:
    void UpdateProductsWithRecipes(const OrderedMap<std::string, int>& recipesCount);
};
