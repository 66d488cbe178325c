#pragma once

#include "base/json.h"
#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"

namespace QEL::Client::Gamedata {

/// One line of what a product holds.
struct ProductContents {
    static void Describe(base::Type<ProductContents>& type);
    /// Reads a JSON array, or a text that holds one. Empty when there is neither.
    static List<Ptr<ProductContents>> GetProductContents(const base::Json& value);

    std::string Id;
    std::string Value;
    std::string TypeLocId;
    std::string LocFormat;
};

/// How the store shows a product.
struct CatalogData {
    static void Describe(base::Type<CatalogData>& type);

    std::string GetLocalizedName() const;
    std::string GetLocalizedDesc() const;
    std::string GetLocalizedProductDesc() const;
    std::string GetIconPath() const { return "UI/CommonIcons/" + Icon; }

    std::string ID;  ///< Shared by the rows of one gacha pack.
    std::string ProductId;
    std::string OriginalProduct;
    std::string ECId;
    std::string ProductDesc;
    std::string Icon;
    std::string Category;
    std::string FriendlyName;
    std::string FriendlyDesc;
    std::string Growth;
    base::Json ProductContents;
};

/// The store's catalogue.
class CatalogWrapper : public BaseGameData<CatalogData> {
public:
    Ptr<CatalogData> FindByProductId(std::string_view productId) const;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::CatalogData;
using QEL::Client::Gamedata::ProductContents;
