#pragma once

#include "client/data/model/store/prism_shop.h"
#include "client/data/model/store/product.h"
#include "client/response_error.h"

namespace QEL::Client {
class RequestBuilder;
}

namespace QEL::Client::Service {

/// All that is for sale.
struct StoreResponse {
    static void Describe(base::Type<StoreResponse>& type);

    std::optional<List<Ptr<Product>>> Products;
    Ptr<Model::PrismShop> PrismShop;
};

/// The server's side of the store. `ProductsManager` applies what is bought.
class ProductService {
public:
    using DropsCompletion = Completion<Ptr<ProductDropWrapper>>;
    using PrismShopCompletion = Completion<Ptr<PrismShop>>;

    /// What the player reads of a paid purchase whose answer was lost, but whose grant the balance shows.
    static inline const std::string ArrivedMessage = "ID_ERROR_PURCHASE_ARRIVED";
    /// What the player reads of a purchase with the game's own money whose answer was lost: it may have been carried
    /// out all the same.
    static inline const std::string UnconfirmedMessage = "ID_ERROR_PURCHASE_UNCONFIRMED";
    /// Where every purchase goes, a receipt sent again among them.
    static inline const std::string BuyPath = "/products/buy";

    void List(Completion<std::optional<base::List<Ptr<Product>>>> done);
    void GetProductsAndPrismShop(Completion<Ptr<StoreResponse>> done);

    /// The receipt is empty unless the product was paid for with real money. A purchase that nobody waits for, as a
    /// receipt sent again at login, goes in the background: its errors show nothing. Gives the request, whose words for
    /// a lost answer may still change.
    Ptr<RequestBuilder> Buy(const std::string& productId, bool useFreeTokens, const std::string& receipt,
        DropsCompletion done, bool inBackground = false);
    void PurchaseEssence(int essenceQuantity, Completion<> done);
    /// `unanswered` is what the player reads of a claim whose answer was lost, which may have been granted all the
    /// same.
    void ClaimSubscription(const std::string& productId, DropsCompletion done, const std::string& unanswered = {});

    void StartPVPChestTimer(const std::string& recipeId, const std::string& productId, Completion<> done);
    void BuyPVPChestWithTimer(const std::string& productId, DropsCompletion done);
    void ClaimStarChest(DropsCompletion done);

    void GetPrismShop(PrismShopCompletion done);
    void PayToRefreshPrismShop(PrismShopCompletion done);
    void BuyPrismShopItem(const Ptr<PrismShopItem>& item, PrismShopCompletion done);
    /// Sets the item's `BuyMulti`, and puts it back when the purchase fails.
    void BuyMultiplePrismShopItems(const Ptr<PrismShopItem>& item, PrismShopCompletion done);

    /// Success means that the reward of a watched video has been granted; an error, that it has not yet.
    void IsTapdaqRewardsReady(const std::string& productId, Completion<> done);
    void IsFyberRewardsReady(const std::string& productId, Completion<> done) { IsTapdaqRewardsReady(productId, done); }
};

}  // namespace QEL::Client::Service

using QEL::Client::Service::StoreResponse;
