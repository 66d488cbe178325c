/*
 * Loads the store's catalogue, orders it for display and answers questions about it. A list from
 * the server first gets its real-money prices from the device's store in UpdateProductsWithIAP.
 * UpdateProducts then installs it, rebuilding the id map and the badges before PlaceSales puts
 * copies of sales into the display list. So _products serves the lists by category, while
 * _productsMap finds products by id, hidden ones included, and does not hold the copies.
 */
#include "progression/products_manager.h"

#include "base/format.h"
#include "base/keep.h"
#include "base/text.h"
#include "client/client_error_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/server_throbber.h"
#include "client/services/service.h"
#include "progression/billing/in_app_purchase_manager.h"
#include "progression/currency_text.h"
#include "progression/fyber_utils.h"
#include "ui/framework/badges/notifications_manager.h"

namespace {

namespace ServerThrobber = QEL::Client::ServerThrobber;
using QEL::Client::Service::Complete;
using Category = ProductsManager::ProductCategory;

bool IsIn(const Ptr<Product>& product, Category category)
{
    return product->Category == EnumName(category);
}

bool IsMessageOfTheDay(const Ptr<Product>& product)
{
    return base::Contains(product->ID, "motd_");
}

void UpdateGachaBadge(const Ptr<Product>& product)
{
    if (!IsIn(product, Category::GACHA))
        return;
    if (product->FreeTokens() > 0)
        NotificationsManager::Instance()->StoreNewNotification(NotificationType::GACHA, product->ID, product);
    else
        NotificationsManager::Instance()->RemoveNotification(NotificationType::GACHA, product->ID);
}

// Goes through JSON so that a change to the copy, such as its category, leaves the product alone.
// ProductInfo is carried over by hand and stays shared.
Ptr<Product> DeepCopy(const Ptr<Product>& product)
{
    const auto copy = base::FromJson<Ptr<Product>>(base::ToJson(product));
    copy->ProductInfo = product->ProductInfo;
    return copy;
}

}  // namespace

Ptr<QEL::Client::Service::ProductService> ProductsManager::Service()
{
    return ClientManager::Instance()->ProductService();
}

void ProductsManager::GetProductsAndPrismShop(Completion<Ptr<StoreResponse>> callback)
{
    Service()->GetProductsAndPrismShop(Keep(this, [=, this](Ptr<ResponseError> error, Ptr<StoreResponse> store) {
        if (error)
            return Complete(callback, error, nullptr);
        if (!store || !store->Products) {
            ClientErrorManager::ShowErrorMessage("ID_ERROR_PROCESSING_REQUEST");
            return Complete(callback, ResponseError::ParsingError(), nullptr);
        }
        // Taken in before prices are asked for, so the prism shop need not wait for the device's
        // store.
        UpdatePrismShop(store->PrismShop);
        store->Products->RemoveAll([](const auto& product) { return !product->GetCatalogData(); });
        UpdateProductsWithIAP(*store->Products, Keep(this, [=, this] {
            store->Products = _products;
            Complete(callback, nullptr, store);
        }));
    }));
}

void ProductsManager::GetProductsList(ListCallback callback)
{
    const auto answer = [callback](const std::optional<ProductList>& list) {
        if (callback)
            callback(list);
    };
    Service()->List(Keep(this, [=, this](Ptr<ResponseError> error, std::optional<ProductList> list) {
        if (list)
            return UpdateProductsWithIAP(*list, Keep(this, [=, this] { answer(_products); }));
        if (!error)
            ClientErrorManager::ShowErrorMessage("ID_ERROR_PROCESSING_REQUEST");
        answer(std::nullopt);
    }));
}

void ProductsManager::UpdateProductsWithIAP(const ProductList& list, std::function<void()> installed)
{
    const auto install = Keep(this, [=, this] {
        UpdateProducts(list);
        installed();
    });
    const ProductList forMoney = list.FindAll([](const auto& product) { return !product->ProductBundleId.empty(); });
    const auto billing = InAppPurchaseManager::Instance();
    // With nothing to ask or no billing to ask, the list is installed before this method returns,
    // so `installed` may run at once.
    if (forMoney.IsEmpty() || !billing)
        return install();

    ServerThrobber::Show(true);
    billing->GetProducts(forMoney.Map([](const auto& product) { return product->ProductBundleId; }), [=] {
        ServerThrobber::Hide(true);
        // The bridge that answers may be a newer one.
        for (const auto& product : forMoney)
            product->ProductInfo = InAppPurchaseManager::Instance()->ProductList().Get(product->ProductBundleId);
        // Must follow the prices, since PlaceSales hands ProductInfo on to its copies.
        install();
    });
}

void ProductsManager::UpdateProducts(const ProductList& products)
{
    _products = products;
    _productsMap.Clear();
    for (const auto& product : products) {
        // The first product of an id wins. Its badge is settled now, while the category is still
        // the one received; PlaceSales may hide the product next.
        _productsMap.TryAdd(product->ID, product);
        UpdateGachaBadge(product);
    }
    PlaceSales();
}

// Puts a copy of each sale where its original stood. For A, B, A_sale, B_sale the copies go in at
// 0 + 0 and 1 + 1, which gives A', A, B', B and then the two sales, with A and B hidden.
void ProductsManager::PlaceSales()
{
    // The loop and IndexOf need this snapshot, because _products grows with each insertion.
    const ProductList received = _products;
    int copies = 0;
    for (const auto& sale : received) {
        const auto row = Tables()->Catalog->FindByPK(sale->ID);
        const auto original = row ? _productsMap.Get(row->OriginalProduct) : nullptr;
        if (!original)
            continue;
        const auto copy = DeepCopy(sale);
        // The copy takes over the original's category and the original is hidden in the same step,
        // so the two are not listed side by side.
        copy->Category = std::exchange(original->Category, EnumName(Category::HIDDEN));
        // In these two categories the sale itself is hidden too. Elsewhere it keeps its own
        // category and can be listed there besides its copy.
        if (IsIn(copy, Category::VAULT) || IsIn(copy, Category::ESSENCE))
            sale->Category = EnumName(Category::HIDDEN);
        _products.Insert(received.IndexOf(original) + copies++, copy);
    }
}

void ProductsManager::UpdateProductsWithRecipes(const OrderedMap<std::string, int>& recipesCount)
{
    for (const auto& [id, product] : _productsMap) {
        const int* count = recipesCount.Find(product->RecipeName);
        if (!count || !product->Tokens)
            continue;
        product->Tokens->Inventory += *count;
        UpdateGachaBadge(product);
    }
}

Ptr<Product> ProductsManager::GetProductById(std::string_view id) const
{
    // The sale is tried first: chest looks for chest_sale and falls back to chest. An id unknown
    // in both forms is reported and gives null.
    const auto product = _productsMap.Get(std::string(id).append(SALE_SUFFIX), _productsMap.Get(id));
    if (!product)
        ClientErrorManager::HandleError(fmt::format("Product {} does not exist", id));
    return product;
}

// The plain id goes before its variants, and the first one present is returned. Sales are not
// looked for.
Ptr<Product> ProductsManager::GetSplitProductById(std::string_view id) const
{
    for (const char* variant : {"", "_split", "_split_a", "_split_b"}) {
        if (const auto product = _productsMap.Get(std::string(id) + variant))
            return product;
    }
    ClientErrorManager::HandleError(fmt::format("Split product {}_split does not exist", id));
    return {};
}

// Goes by the suffix alone: chest_sale is cut to chest. The result is also null when that id is
// not in the map.
Ptr<Product> ProductsManager::GetOriginalProduct(const Ptr<Product>& product) const
{
    const std::string_view id = product->ID;
    return id.ends_with(SALE_SUFFIX) ? _productsMap.Get(id.substr(0, id.size() - SALE_SUFFIX.size())) : nullptr;
}

Ptr<Product> ProductsManager::FindProductByBundleId(std::string_view bundleId) const
{
    return _products.Find([bundleId](const auto& product) { return product->ProductBundleId == bundleId; });
}

ProductsManager::ProductList ProductsManager::FilterByCategory(ProductCategory category) const
{
    return _products.FindAll([category](const auto& product) {
        return IsIn(product, category) && (!product->IsIAP() || product->ProductInfo);
    });
}

ProductsManager::ProductList ProductsManager::GetSpecials(bool includeEvents) const
{
    ProductList specials = FilterByCategory(Category::SPECIALS);
    if (!includeEvents)
        specials.RemoveAll(IsMessageOfTheDay);
    // Moves at most one message to the front: a, b, motd_x becomes motd_x, a, b.
    for (int i = 1; i < specials.Count(); ++i) {
        if (IsMessageOfTheDay(specials[i])) {
            specials.Insert(0, specials.TakeAt(i));
            break;
        }
    }
    if (FyberUtils::IsFyberEnabled())
        specials.AddRange(FilterByCategory(Category::VIDEO_AD));
    return specials;
}

List<Ptr<CatalogData>> ProductsManager::GachaRows() const
{
    auto rows = FilterByCategory(Category::GACHA).Map([](const auto& product) { return product->GetCatalogData(); });
    rows.RemoveAll([](const auto& row) { return !row; });
    return rows;
}

List<Ptr<CatalogData>> ProductsManager::GetUniqueGachaPacks() const
{
    OrderedMap<std::string, Ptr<CatalogData>> packs;
    for (const auto& row : GachaRows())
        packs.TryAdd(row->ID, row);
    return packs.Values();
}

List<Ptr<CatalogData>> ProductsManager::GetGachaCatalogsForID(std::string_view id) const
{
    return GachaRows().FindAll([id](const auto& row) { return row->ID == id; });
}

// Looks products up in the map, so it can also return ones that FilterByCategory leaves out, such
// as hidden ones.
ProductsManager::ProductList ProductsManager::GetProductsForGachaPack(const Ptr<CatalogData>& pack) const
{
    ProductList products;
    for (const auto& row : Tables()->Catalog->FindMultipleByPK(pack->ID)) {
        if (const auto product = _productsMap.Get(row->ProductId))
            products.Add(product);
    }
    return products;
}

std::string ProductsManager::FormatPrice(const Ptr<IGenericProduct>& genericProduct)
{
    const Consumables::Types currency = genericProduct->GenericProductCurrencyType();
    const auto product = genericProduct.As<Product>();
    // Real money is settled first, so free tokens do not alter its text. Without the store's own
    // price, a Price of 5 reads $5 USD.
    if (product && product->IsIAP())
        return product->ProductInfo ? product->ProductInfo->price : Format("${0} USD", product->Price);
    if (product && product->FreeTokens() > 0)
        return CurrencyText::Icon(currency) + Format("{0} ({1})", Localize("ID_BUTTON_FREE"), product->FreeTokens());
    return CurrencyText::Price(currency, genericProduct->GenericProductPrice());
}
