/*
 * Binds the store's catalogue rows and the lines of what a product holds, localizes a row's texts,
 * and finds a row by its product. A row keeps its contents as raw JSON; `GetProductContents` turns
 * such a value into lines when it is asked to.
 */
#include "client/data/tables/store/catalog_data.h"

#include "base/json_binding.h"
#include "base/type.h"
#include "client/data/localization/localize.h"

namespace QEL::Client::Gamedata {

void ProductContents::Describe(base::Type<ProductContents>& type)
{
    type.Field("id", &ProductContents::Id)
        .Field("value", &ProductContents::Value)
        .Field("loc_t", &ProductContents::TypeLocId)
        .Field("loc_f", &ProductContents::LocFormat);
}

List<Ptr<ProductContents>> ProductContents::GetProductContents(const base::Json& value)
{
    using Lines = List<Ptr<ProductContents>>;
    // The contents may come as JSON proper or as a text with JSON inside, and only the text needs
    // parsing first. The text [{"id":"gem","value":"5"}] gives one line with `Id` "gem" and
    // `Value` "5".
    if (!value.IsString())
        return base::FromJson<Lines>(value);
    // An empty text is no valid JSON, so it is caught before the parser sees it.
    return value.AsString().empty() ? Lines() : base::ParseJson<Lines>(value.AsString());
}

void CatalogData::Describe(base::Type<CatalogData>& type)
{
    type.Field("id", &CatalogData::ID)
        .Field("product_id", &CatalogData::ProductId)
        .Field("orig_prod", &CatalogData::OriginalProduct)
        .Field("ec_id", &CatalogData::ECId)
        .Field("product_desc", &CatalogData::ProductDesc)
        .Field("icon", &CatalogData::Icon)
        .Field("category", &CatalogData::Category)
        .Field("box_name", &CatalogData::FriendlyName)
        .Field("box_desc", &CatalogData::FriendlyDesc)
        .Field("growth", &CatalogData::Growth)
        .Field("product_contents", &CatalogData::ProductContents);
}

std::string CatalogData::GetLocalizedName() const
{
    return Localize(FriendlyName);
}

std::string CatalogData::GetLocalizedDesc() const
{
    return Localize(FriendlyDesc);
}

std::string CatalogData::GetLocalizedProductDesc() const
{
    return Localize(ProductDesc);
}

// Goes by `ProductId` because `ID` does not single out a row: the rows of a gacha pack share it.
Ptr<CatalogData> CatalogWrapper::FindByProductId(std::string_view productId) const
{
    return Items.Find([productId](const auto& row) { return row->ProductId == productId; });
}

}  // namespace QEL::Client::Gamedata
