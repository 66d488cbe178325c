#include "app/analytics/analytics_manager.h"

#include "app/setup.h"
#include "client/data/model/account/user.h"
#include "client/data/model/store/product.h"
#include "platform/services/stand_in.h"
#include "tests/support/client_test.h"

namespace {

using base::Json;
using platform::StandIn::Calls;
using testing::IsEmpty;
using testing::SizeIs;

class AnalyticsTest : public SignedInTest {
protected:
    void SetUp() override
    {
        SignedInTest::SetUp();
        platform::StandIn::Reset();
        AnalyticsManager::Instance()->Assembled.Add(
            Host, [this](const std::string&, const Json& report) { Reports.Add(report); });
    }

    List<Json> Reports;
};

TEST_F(AnalyticsTest, GatedReportsWaitForTheUserAndReachNoService)
{
    AnalyticsManager::ReportActivityEvent("open", "store");
    AnalyticsManager::ReportAdClosed();
    EXPECT_THAT(Reports, IsEmpty());
    EXPECT_EQ(Calls("ProductAnalytics.LogEvent").back(),
        Json::Parse(
            R"({"name": "ad_cancel", "parameters": {"ad_type": "Rewarded Video", "ad_placement": "rewarded-video"}})"));

    AnalyticsManager::SetupUserId();
    AnalyticsManager::SetupUserBattleId();
    AnalyticsManager::ReportEconomyEvent({.economy_type = ""});
    AnalyticsManager::ReportBattleStartEvent({.battle_type = "fte", .c_loadout = {"cut", "dodge"}});
    ASSERT_THAT(Reports, SizeIs(1));
    EXPECT_THAT(Reports[0]["battle_id"].AsString(), testing::StartsWith(Manager()->User()->Id + "-1"));
    // Each entry is followed by a semicolon, the last one too: cut and dodge give "cut;dodge;".
    EXPECT_EQ(Reports[0]["c_loadout"], "cut;dodge;");
    EXPECT_EQ(Reports[0]["funnel_id"], "fte");
    EXPECT_EQ(Reports[0]["socialgroup_id"], "placeholder");
    EXPECT_GT(Reports[0]["c_cards_owned"].AsInt(), 0);
    // This is still the ad call from above: the battle's report was assembled but added no call
    // here.
    EXPECT_THAT(Calls("ProductAnalytics.LogEvent"), SizeIs(1));
}

TEST_F(AnalyticsTest, APurchaseReachesThreeServicesUnlessTheGameIsOffline)
{
    const auto product = New<Product>();
    product->ProductInfo = New<ProductInfo>(ProductInfo{.id = "emeralds", .price_val = 4.994f, .currency = "EUR"});
    AnalyticsManager::SetupUserId();
    // Offline has to come first, as calls stay recorded: the counts go from 0 to 1.
    for (const bool offline : {true, false}) {
        Setup::OfflineMode = offline;
        AnalyticsManager::ReportRevenueEvent(product, "receipt");
        for (const char* call : {"Attribution.TrackEvent", "ProductAnalytics.LogEvent", "SocialNetwork.LogPurchase"})
            ASSERT_THAT(Calls(call), SizeIs(offline ? 0 : 1)) << call;
    }
    // The price of 4.994 is brought to two decimals, or it would not equal 4.99.
    EXPECT_EQ(Calls("Attribution.TrackEvent").back()["revenue"], 4.99);
}

}  // namespace
