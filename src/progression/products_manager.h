#pragma once

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "client/data/tables/store/catalog_data.h"
#include "client/held_requests.h"
#include "client/services/product_service.h"
#include "engine/scene/singleton.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/offer_wall.h"
#include "platform/timer.h"
#include "progression/billing/grant_in_the_balance.h"
#include "progression/billing/receipts.h"

#include <map>

namespace QEL::Client {
class Client;
}

/// The store: its catalogue, the prism shop, purchases and rewarded advertising. Each load replaces the products and
/// the prism shop, so read them anew after a purchase. A callback may be empty.
class ProductsManager : public Singleton<ProductsManager> {
public:
    /// A product's `Category` is the name of one of these.
    enum class ProductCategory {
        PRISM,
        GACHA,
        ESSENCE,
        SPECIALS,
        ITEMS,
        VAULT,
        OFFER,
        HIDDEN,
        PVP_CHEST,
        SUBSCRIPTION,
        VIDEO_AD,
        RAINBOW_ROAD
    };

    using ProductList = List<Ptr<Product>>;
    /// Gets nothing when the list could not be loaded.
    using ListCallback = std::function<void(const std::optional<ProductList>&)>;
    using DropsCompletion = Completion<Ptr<ProductDropWrapper>>;
    using PrismShopCompletion = Completion<Ptr<::PrismShop>>;

    static constexpr std::string_view SALE_SUFFIX = "_sale";
    static inline const std::string LOCAL_PURCHASES_KEY = "__local_purchases__";
    static inline const std::string REFUSED_PURCHASES_KEY = "__refused_purchases__";
    static inline const std::string PURCHASE_NOTES_KEY = "__purchase_notes__";

    // The catalogue.

    void GetProductsAndPrismShop(Completion<Ptr<StoreResponse>> callback);
    void GetProductsList(ListCallback callback);
    /// Adds dropped recipes to the tokens of the products that they pay for.
    void UpdateProductsWithRecipes(const OrderedMap<std::string, int>& recipesCount);

    /// In display order, with a copy of each sale in the place of its original.
    const ProductList& Products() const { return _products; }
    /// The product's sale, while one runs.
    Ptr<Product> GetProductById(std::string_view id) const;
    /// The product, or the variant of it that this player was given.
    Ptr<Product> GetSplitProductById(std::string_view id) const;
    /// Empty unless the product is a sale.
    Ptr<Product> GetOriginalProduct(const Ptr<Product>& product) const;
    Ptr<Product> FindProductByBundleId(std::string_view bundleId) const;
    /// Leaves out the real-money products that the device's store does not know.
    ProductList FilterByCategory(ProductCategory category) const;
    /// The events are the messages of the day.
    ProductList GetSpecials(bool includeEvents) const;
    bool SpecialsExist() const { return !GetSpecials(false).IsEmpty(); }
    List<Ptr<CatalogData>> GetUniqueGachaPacks() const;
    List<Ptr<CatalogData>> GetGachaCatalogsForID(std::string_view id) const;
    ProductList GetProductsForGachaPack(const Ptr<CatalogData>& pack) const;

    /// With the currency's inline sprite.
    static std::string FormatPrice(const Ptr<IGenericProduct>& genericProduct);

    // Purchases. Their drops are in the caches by the time they call back.

    /// False for real money, which is not the game's to count.
    static bool UserCanBuy(const Ptr<Product>& product);
    /// Pays with a free token when there is one. Gives neither error nor answer when the device's store is closed.
    void BuyProduct(const Ptr<Product>& product, DropsCompletion callback);
    /// The receipt is empty unless the product was paid for with real money. `unanswered` is what the player reads of
    /// one with the game's own money or a free token whose answer was lost, where a purchase's words would be wrong.
    void CallBuyProduct(const Ptr<Product>& product, bool useFreeTokens, const std::string& receipt,
        DropsCompletion callback, const std::string& unanswered = {});
    void PurchaseEssence(int essenceQuantity, Completion<> callback);
    void StartPVPChestTimer(const std::string& recipeId, const std::string& productId, Completion<> callback);
    void BuyPVPChestWithTimer(const Ptr<Product>& product, DropsCompletion callback);
    /// These two leave the drops to the caller.
    void ClaimStarChest(DropsCompletion callback);
    /// `unanswered` is what the player reads of a claim whose answer was lost.
    void ClaimSubscription(const Ptr<Product>& product, DropsCompletion callback, const std::string& unanswered = {});

    // Real money. A receipt stays on the device from before it is posted until the server has accepted or rejected it.

    /// The billing bridge says how the store has answered.
    void PurchaseSucceeded(const Ptr<Product>& product, const std::string& receipt);
    void PurchaseFailed(const std::string& error);
    void ResetIAPCallback();
    /// At a login: posts the pending receipts again (`SendKeptReceipts`), and from then on whenever the server answers
    /// again after it was away. `done` is called once the first has been answered, or at once when none goes now.
    void ValidateOldReceipts(std::function<void()> done);
    /// Posts the pending receipts that are not held (`HeldRequests`) in the background, one at a time and each in
    /// turn, for as long as the session stands: the next once the last has been answered, and after a failure once
    /// the game may send the purchase path again by itself (`ResendPace`). Nothing when one is on its way.
    void SendKeptReceipts(std::function<void()> done = {});

    static LocalPurchaseData GetLocalPurchases();
    static void SaveLocalPurchases(const LocalPurchaseData& data);
    /// Puts the receipt last. A product can have several.
    static void StoreLocalPurchase(const std::string& productId, const std::string& receipt);
    static void DeleteLocalPurchase(const std::string& receipt);
    /// The purchases that the server has refused for good and whose charge the store has not yet given back.
    static RefusedPurchaseData GetRefusedPurchases();
    /// When the store gives back the refused purchase of the product, and sells it again; none when it holds none.
    static std::optional<base::DateTime> RefundOf(const std::string& productId);
    /// Of the receipts that are still pending.
    static PurchaseNotes GetPurchaseNotes();

    // The prism shop.

    Ptr<::PrismShop> PrismShop() const { return _prismShop; }
    void UpdatePrismShop(const Ptr<::PrismShop>& shop);
    void GetPrismShop(PrismShopCompletion callback);
    void PayToRefreshPrismShop(PrismShopCompletion callback);
    void BuyPrismShopItem(const Ptr<PrismShopItem>& item, PrismShopCompletion callback);
    void BuyMultiplePrismShopItems(const Ptr<PrismShopItem>& item, PrismShopCompletion callback);

    // Advertising. The server grants the reward, so a success has no drops. With no ad at hand, a request is aborted at
    // once and one is loaded for the next. Each request takes the place of the last.

    void RequestFyberStoreEmeraldsAd(DropsCompletion callback);
    void RequestPVPChestAd(DropsCompletion callback);
    void RequestPrismRefreshAd(DropsCompletion callback);
    void IsTapdaqRewardsReady(const std::string& productId, Completion<> callback);
    void IsFyberRewardsReady(const std::string& productId, Completion<> callback);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnApplicationPause(bool paused) override;

private:
    using Placement = platform::OfferWall::Placement;

    static Ptr<QEL::Client::Service::ProductService> Service();

    /// Installs the list once the device's store has told its prices.
    void UpdateProductsWithIAP(const ProductList& list, std::function<void()> installed);
    void UpdateProducts(const ProductList& products);
    void PlaceSales();
    List<Ptr<CatalogData>> GachaRows() const;

    /// `CallBuyProduct`, for a purchase that the player may be waiting for or not.
    void SendPurchase(const Ptr<Product>& product, bool useFreeTokens, const std::string& receipt, bool inBackground,
        DropsCompletion callback, const std::string& unanswered = {});
    /// A paid purchase whose answer was lost, but whose grant the balance shows.
    void OnGrantShown(const Ptr<Product>& product, const std::string& receipt, const Ptr<ResponseError>& error,
        const DropsCompletion& callback);
    void BuyProductCallback(const Ptr<Product>& product, bool useFreeTokens, const std::string& receipt,
        const Ptr<ResponseError>& err, const Ptr<ProductDropWrapper>& response, const DropsCompletion& callback);
    void UpdateTokens(const Ptr<Product>& product, const Ptr<ProductTokens>& tokens);
    void StoreRestoredPurchases() const;
    /// Remembers a receipt that the server has refused for good, so that it is never sent again, and tells the
    /// player what becomes of its charge.
    static Ptr<ResponseError> Refuse(
        const Ptr<Product>& product, const std::string& receipt, const Ptr<ResponseError>& error);
    /// The first pending receipt that may go now: its product is known, it is not held, and it is not on its way.
    LocalPurchase NextPendingReceipt() const;
    bool IsOnItsWay(const std::string& receipt) const;
    /// Posts it in the background. The player is told if it was untold and stays kept.
    void SendPendingReceipt(std::function<void()> done);
    /// Whether the player has yet to hear of the receipt's fate. Untold from the moment a screen sends it.
    static void NoteUntold(const std::string& receipt, bool untold);
    static bool IsUntold(const std::string& receipt);
    /// The store has taken the receipt's charge: the server's refusal of it gives no money back.
    static void NoteConsumed(const std::string& receipt);
    static bool IsConsumed(const std::string& receipt);
    static void SavePurchaseNotes(const PurchaseNotes& notes);
    /// Tells the player what they did not hear while the session was renewed.
    void TellWhatTheLastSessionLeftUntold();
    /// Tells the player of a purchase once no other alert stands, each after the last: two due at one login would
    /// otherwise take each other's window, and the player would read only the last.
    void TellInTurn(std::string title, std::string message);
    Routine TellTheNextOnceFree();
    /// Ends the wait of the screen that buys with real money, when the device's store keeps it waiting for longer
    /// than the server could.
    void WaitForTheStore();
    void OnStoreSilent();

    /// A completion that keeps the new offer and then calls back.
    PrismShopCompletion PrismCallback(PrismShopCompletion callback);
    PrismShopCompletion PrismPurchaseCallback(std::function<void()> applyItem, PrismShopCompletion callback);

    void RequestAd(std::string_view reward, bool useOfferWall, DropsCompletion callback);
    void ShowRewardedVideo(const std::string& productID, const std::string& userIDandProductToHash, bool useOfferWall);
    void WaitForAdRewards(int attempt);
    void PollAdRewards(int attempt);
    /// Answers the waiting request, once.
    void EndAdRequest(Ptr<ResponseError> error);
    void RenewPlacement();
    void ListenToOfferWall();
    void ListenToMediation();
    void OnOfferWallConnected(bool succeeded);
    void OnOfferWallDismissed(const Ptr<Placement>& dismissed);
    void OnRewardValidated(const platform::AdMediation::Reward& reward);

    ProductList _products;
    /// The first product of each id, without the copies of sales.
    OrderedMap<std::string, Ptr<Product>> _productsMap;
    Ptr<::PrismShop> _prismShop;

    /// Waits for the device's store.
    DropsCompletion _inAppPurchaseCallback;
    /// What it waits for.
    Ptr<Product> _storeProduct;
    platform::Timer _storeTimeout;
    Ptr<GrantInTheBalance> _grantWatch = New<GrantInTheBalance>();

    /// The pending receipts whose posting again ended the session.
    QEL::Client::HeldRequests _heldReceipts;
    /// The paid purchases on their way, by receipt, with the client that each went over: the answer of one whose
    /// session has ended never comes.
    std::map<std::string, Ptr<QEL::Client::Client>> _receiptsOnTheirWay;
    /// The client over which `SendKeptReceipts` has posted the receipt that it waits for, if any.
    Ptr<QEL::Client::Client> _keptReceiptGoesOver;
    /// The purchases with the game's own money that the server turned away with the session: nothing was bought, and
    /// the screen that waited went with the session.
    List<Ptr<Product>> _purchasesNotMade;
    /// What `TellInTurn` has yet to tell, as (title, message), and whether it is telling.
    List<std::pair<std::string, std::string>> _toTell;
    bool _isTelling = false;

    DropsCompletion _tapdaqCallBack;
    std::string _tapdaqRequestProductId;
    Ptr<Placement> placement;
};

DESCRIBE_ENUM(ProductsManager::ProductCategory, PRISM, GACHA, ESSENCE, SPECIALS, ITEMS, VAULT, OFFER, HIDDEN, PVP_CHEST,
    SUBSCRIPTION, VIDEO_AD, RAINBOW_ROAD);
