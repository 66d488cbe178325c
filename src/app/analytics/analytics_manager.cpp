/*
 * Sends ad, store and purchase events to outside services, and holds the ids that the gated
 * reports carry. SetupUserId has to run before anything passes IsGateOpen, and before
 * SetupUserBattleId, which may build the battle's id from the user's. A purchase goes to the
 * hosted chat first, then, past the gate, to the listeners of `Assembled` and to three outside
 * services.
 */
#include "app/analytics/analytics_manager.h"

#include "app/analytics/common_fields.h"
#include "app/setup.h"
#include "base/format.h"
#include "battle/flow/battle_manager.h"
#include "client/client_manager.h"
#include "client/data/constants/analytics_constants.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/store/product.h"
#include "client/services/chat/fizz_manager.h"
#include "client/services/pvp_service.h"
#include "platform/services/attribution.h"
#include "platform/services/product_analytics.h"
#include "platform/services/social_network.h"

namespace {

namespace CM = ConstantsManager::CM;
using base::Json;
using platform::ProductAnalytics::LogEvent;

constexpr auto AdPlacement = "rewarded-video";
constexpr auto StoreId = "google_play";

void LogAdEvent(std::string_view name)
{
    LogEvent(name,
        Json::Object({{CM::FIRE_BASE_APP_PARAMETER_AD_TYPE, CM::FIRE_BASE_APP_PARAMETER_VALUE_REWARDED_VIDEO},
            {CM::FIRE_BASE_APP_PARAMETER_AD_PLACEMENT, AdPlacement}}));
}

void DeliverPurchase(const ProductInfo& bought)
{
    // Revenue is rounded to hundredths here, so 4.989999 becomes 499 / 100 = 4.99. The two
    // services below get `price_val` as it stands.
    platform::Attribution::TrackEvent({
        .Token = platform::Attribution::EventToken("purchase_revenue"),
        .Revenue = std::round(bought.price_val * 100.0) / 100,
        .Currency = bought.currency,
    });
    LogEvent(CM::FIRE_BASE_APP_IAP_EVENT,
        Json::Object({
            {CM::FIRE_BASE_APP_PARAMETER_IAP_BUNDLE_ID, bought.id},
            {CM::FIRE_BASE_APP_PARAMETER_PLATFORM, StoreId},
            {CM::FIRE_BASE_APP_PARAMETER_CURRENCY, bought.currency},
            {CM::FIRE_BASE_APP_PARAMETER_AMOUNT, bought.price_val},
        }));
    platform::SocialNetwork::LogPurchase(bought.price_val, bought.currency,
        Json::Object({
            {"fb_num_items", 1},
            {"fb_content_type", "iap"},
            {"fb_content_id", bought.id},
            {"fb_currency", bought.currency},
            {"IAPPurchaseValue", bought.price_val},
        }));
}

}  // namespace

// Needs a client with a user, since neither is checked. Only a missing analytics manager is passed
// over.
void AnalyticsManager::SetupUserId()
{
    if (const auto self = Instance())
        self->userId = ClientManager::Instance()->User()->Id;
}

void AnalyticsManager::SetupUserBattleId()
{
    const auto self = Instance();
    if (!self)
        return;
    const auto client = ClientManager::Instance();
    const auto battle = BattleManager::Instance();
    // A server match brings its own id. Other battles get one from the user and the time: user
    // "u7" at a time that prints as 1000 gives "u7-1000".
    if (battle && battle->IsServerMatch())
        self->battleId = client->PVPService()->MatchID();
    else
        self->battleId = Format("{0}-{1}", self->userId, client->GetUTCTime());
}

// Carries the placement alone, without the ad type that LogAdEvent adds to the other ad events.
void AnalyticsManager::ReportAdRequested()
{
    LogEvent(
        CM::FIRE_BASE_APP_AD_REQUESTED_EVENT, Json::Object({{CM::FIRE_BASE_APP_PARAMETER_AD_PLACEMENT, AdPlacement}}));
}

void AnalyticsManager::ReportAdImpressionSeen()
{
    LogAdEvent(CM::FIRE_BASE_APP_AD_IMPRESSION_SEEN_EVENT);
}

void AnalyticsManager::ReportAdOnScreen()
{
    LogAdEvent(CM::FIRE_BASE_APP_AD_ON_SCREEN_EVENT);
}

void AnalyticsManager::ReportAdClicked()
{
    LogAdEvent(CM::FIRE_BASE_APP_AD_CLICK_EVENT);
}

void AnalyticsManager::ReportAdClosed()
{
    LogAdEvent(CM::FIRE_BASE_APP_AD_CANCEL_EVENT);
}

void AnalyticsManager::ReportAdRewardGrant()
{
    LogAdEvent(CM::FIRE_BASE_APP_AD_REWARD_GRANTED_EVENT);
}

void AnalyticsManager::ReportInAppViewOpen()
{
    LogEvent(CM::FIRE_BASE_APP_IAP_STORE_OPEN_EVENT);
}

void AnalyticsManager::ReportInAppViewClose()
{
    LogEvent(CM::FIRE_BASE_APP_IAP_STORE_CLOSE_EVENT);
}

void AnalyticsManager::ReportRevenueEvent(const Ptr<Product>& product, const std::string& receipt)
{
    // Without store information there is no id, price or currency to report, so even the chat
    // hears nothing.
    if (!product || !product->ProductInfo)
        return;
    const ProductInfo& bought = *product->ProductInfo;
    // The manager can exist without a client, so both are checked. This has to stay above the
    // gate, which would otherwise silence it.
    if (const auto chat = FizzManager::Instance(); chat && chat->FizzClient())
        chat->FizzClient()->Ingestion.ProductPurchased(bought.id, bought.price_val, bought.currency, receipt);
    if (!IsGateOpen())
        return;

    // The stats may be missing even past the gate. The balance is then reported as 0.
    const Ptr<UserStat> stat = ClientManager::Instance()->UserStat();
    Json report = OfPlayer({{"current_balance", stat ? stat->TotalPremiumCurrency() : 0}});
    AddCommonFields(report);
    report.Set("iap_sku", bought.id);
    report.Set("displayed_price", Format("{0}", product->Price));
    report.Set("price_locale", "USD");
    report.Set("receipt_id", receipt);
    report.Set("store_id", StoreId);
    report.Set("payment_type", "currency");
    Instance()->Assembled(EVENT_NAME_REVENUE, report);
    DeliverPurchase(bought);
}

// Callers use Instance() unchecked once this returns true, so the test for the manager must stay,
// and must come before the one that reads `userId`.
bool AnalyticsManager::IsGateOpen()
{
    return Setup::ShouldCallServer() && Instance() && !Instance()->userId.empty();
}
