#include "client/services/product_service.h"

#include "base/type.h"
#include "client/kept_results.h"
#include "client/services/service.h"

namespace QEL::Client::Service {
namespace {

struct BuyProductRequest {
    static void Describe(base::Type<BuyProductRequest>& type)
    {
        type.Field("productId", &BuyProductRequest::ProductId)
            .Field("receipt", &BuyProductRequest::Receipt)
            .OmitEmpty()
            .Field("free_token", &BuyProductRequest::FreeToken);
    }

    std::string ProductId;
    std::string Receipt;
    bool FreeToken = false;
};

}  // namespace

void StoreResponse::Describe(base::Type<StoreResponse>& type)
{
    type.Field("products", &StoreResponse::Products).Field("prism_shop", &StoreResponse::PrismShop);
}

void ProductService::List(Completion<std::optional<base::List<Ptr<Product>>>> done)
{
    At("/products")->Get(Select(&ProductWrapper::Products, done));
}

void ProductService::GetProductsAndPrismShop(Completion<Ptr<StoreResponse>> done)
{
    At("/store")->Get(done);
}

Ptr<RequestBuilder> ProductService::Buy(const std::string& productId, bool useFreeTokens, const std::string& receipt,
    DropsCompletion done, bool inBackground)
{
    const BuyProductRequest request{productId, receipt, useFreeTokens};
    const auto buy = At(BuyPath)->Body(request)->AnalyticsTarget(productId);
    // Its sender learns even of an answer that ended the session, which a receipt sent again at every login may do
    // at every login, and which leaves a paid purchase kept, or one with the game's own money not made, though the
    // screen that waited for it is gone.
    if (inBackground)
        buy->Background();
    buy->ReportsSessionEnd();
    // A receipt is sent once the store has charged the player, and is kept until the server has judged the receipt
    // itself (below 420): the words of a server that turns it away for its session or its own trouble would be the
    // second of two alerts, and might invite the player to pay again. An expired session is renewed without a word,
    // and the player is told of the kept receipt once signed in again. A purchase with the game's own money may have
    // been carried out all the same.
    if (receipt.empty())
        buy->UnansweredMessage(UnconfirmedMessage);
    else
        buy->UnansweredMessage(KeptResults::KeptPurchaseMessage, true, ClientErrorCodes::PAST_TOKEN_REFUSAL);
    buy->Post(done);
    return buy;
}

void ProductService::PurchaseEssence(int essenceQuantity, Completion<> done)
{
    At("/products/essence")
        ->Body({{"qty", essenceQuantity}})
        ->AnalyticsTarget("essence")
        ->UnansweredMessage(UnconfirmedMessage)
        ->Post(done);
}

void ProductService::ClaimSubscription(
    const std::string& productId, DropsCompletion done, const std::string& unanswered)
{
    const auto claim = At("/products/subscription/claim")->Body({{"product_id", productId}});
    if (!unanswered.empty())
        claim->UnansweredMessage(unanswered);
    claim->Post(done);
}

void ProductService::StartPVPChestTimer(const std::string& recipeId, const std::string& productId, Completion<> done)
{
    At("/products/timer/start")->Body({{"recipe_id", recipeId}, {"product_id", productId}})->Post(done);
}

void ProductService::BuyPVPChestWithTimer(const std::string& productId, DropsCompletion done)
{
    At("/products/chest/timer/buy")
        ->Body(BuyProductRequest{productId, "", false})
        ->AnalyticsTarget(productId)
        ->Post(done);
}

void ProductService::ClaimStarChest(DropsCompletion done)
{
    At("/products/star-chest/claim")->Post(done);
}

void ProductService::GetPrismShop(PrismShopCompletion done)
{
    At("/products/prism/get")->Get(done);
}

void ProductService::PayToRefreshPrismShop(PrismShopCompletion done)
{
    At("/products/prism/refresh")->Get(done);
}

void ProductService::BuyPrismShopItem(const Ptr<PrismShopItem>& item, PrismShopCompletion done)
{
    At("/products/prism/item/buy")
        ->Body(item)
        ->AnalyticsTarget(item->GetID())
        ->UnansweredMessage(UnconfirmedMessage)
        ->Post(done);
}

void ProductService::BuyMultiplePrismShopItems(const Ptr<PrismShopItem>& item, PrismShopCompletion done)
{
    const bool before = std::exchange(item->BuyMulti, true);
    BuyPrismShopItem(item, [item, before, done](Ptr<ResponseError> error, Ptr<PrismShop> shop) {
        if (error)
            item->BuyMulti = before;
        Complete(done, error, shop);
    });
}

void ProductService::IsTapdaqRewardsReady(const std::string& productId, Completion<> done)
{
    At("/products/video-ad/ready")
        ->Body({{"productId", productId}})
        ->AnalyticsTarget(productId)
        ->Background()
        // Each check is one attempt: the poll itself asks again, a few seconds later, and a server that fails every
        // check must lead to the time-out within half a minute, not to two minutes under the busy indicator.
        ->MaxAttempts(1)
        ->Post(done);
}

}  // namespace QEL::Client::Service
