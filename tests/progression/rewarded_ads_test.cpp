/*
 * Plays rewarded videos through the store against a sandboxed server and checks what comes back:
 * emeralds, a shorter chest timer, cool-downs and error messages. The fixture's set-up runs until
 * a video is ready, so a test can ask for one at once. A request gets the Done() callback of an
 * answer object, and the test later reads the result, the error or the number of calls from that
 * object. Server faults are planned before the video starts, and the sandbox's request log shows
 * how often the reward was polled for.
 */
#include "base/clock.h"
#include "platform/storage/settings.h"
#include "progression/fyber_utils.h"
#include "tests/support/progression_test.h"

namespace {

using Drops = Answer<Ptr<ProductDropWrapper>>;

const std::string PollPath = "/products/video-ad/ready";

class RewardedAds : public ProgressionTest {
protected:
    void SetUp() override
    {
        ProgressionTest::SetUp();
        RunUntil([] { return platform::AdMediation::IsRewardedVideoReady("rewarded-video"); });
    }

    // Returns while the request may still be running, so the caller has to wait on the answer or
    // read its result or error.
    static Drops WatchVideo()
    {
        Drops answer;
        Store()->RequestPrismRefreshAd(answer.Done());
        return answer;
    }
};

TEST_F(RewardedAds, TheOfferWallPaysEmeraldsAndStartsItsCoolDown)
{
    const int emeralds = Stat()->TotalPremiumCurrency();
    EXPECT_FALSE(FyberUtils::IsOnCooldown(FyberUtils::GetFyberEmeraldProductToken()));
    Drops answer;
    Store()->BuyProduct(Store()->GetProductById("ad_emeralds"), answer.Done());

    EXPECT_THAT(answer.Result()->Drops, testing::IsEmpty());
    EXPECT_GT(Stat()->TotalPremiumCurrency(), emeralds);
    EXPECT_TRUE(FyberUtils::IsOnCooldown(FyberUtils::GetFyberEmeraldProductToken()));
    EXPECT_EQ(LastRequestTo(PollPath).Body["productId"], "rewarded-video");
}

TEST_F(RewardedAds, AVideoTakesItsHoursOffAChestsTimer)
{
    const std::string chest = "pvp_chest_gold_1";
    Give({{chest, 1}});
    Answer<> started;
    Store()->StartPVPChestTimer(chest, chest, started.Done());
    started.Wait();
    const int opensAt = Bag()->GetPVPChestsConfig()->ChestToken->ExpiresAt;

    Drops answer;
    Store()->RequestPVPChestAd(answer.Done());
    answer.Wait();
    const int saved = opensAt - Bag()->GetPVPChestsConfig()->ChestToken->ExpiresAt;
    // The expiry is in seconds and the decrease in hours: a decrease of 2 would have to save 7200
    // seconds, give or take one.
    EXPECT_NEAR(saved, FyberUtils::GetFyberPVPChestTimerDecreaseTime() * 3600, 1);
    EXPECT_TRUE(FyberUtils::IsOnCooldown(FyberUtils::GetFyberPVPChestTimerToken()));
}

TEST_F(RewardedAds, ARewardIsAskedForSixTimesAndAnsweredOnce)
{
    // The first five polls fail and the sixth gets through, which makes the six requests counted
    // below.
    Sandbox.Plan().Fail(PollPath, 400, 5);
    const Drops late = WatchVideo();
    late.Wait();
    EXPECT_THAT(RequestsTo(PollPath), testing::SizeIs(6));
    EXPECT_TRUE(FyberUtils::IsOnCooldown(FyberUtils::GetFyberPrismShopResetToken()));
    // An ad event that comes after the answer must not call the callback again.
    platform::AdMediation::Events().AdNotAvailable({});
    EXPECT_EQ(late.Calls(), 1);

    // The server grants nothing during the cool-down.
    EXPECT_EQ(WatchVideo().Error()->message, "ID_ERROR_CANNOT_CONNECT");
    // The log runs on through the test: six requests for the first video and six for the second.
    EXPECT_THAT(RequestsTo(PollPath), testing::SizeIs(12));
}

TEST_F(RewardedAds, AServerThatFailsEveryCheckEndsInTheTimeOutAfterSixChecks)
{
    Sandbox.Plan().Refuse(PollPath + "=500");
    const double watched = base::Clock::Seconds();
    const Drops answer = WatchVideo();
    ASSERT_TRUE(answer.Error());
    const double waited = base::Clock::Seconds() - watched;
    EXPECT_EQ(answer.Error()->message, "ID_ERROR_CANNOT_CONNECT");
    // One request a check, five seconds apart: the player is not kept waiting for two minutes.
    EXPECT_THAT(RequestsTo(PollPath), testing::SizeIs(6));
    // The clock started before the video, so the wait covers both the video and the checks. Six
    // checks of five seconds give the lower bound of 30.
    EXPECT_GE(waited, 30);
    EXPECT_LT(waited, 40);
}

TEST_F(RewardedAds, AVideoThatIsClosedOrMissingAbortsTheRequestOnce)
{
    for (const char* outcome : {"abort", "no_ads"}) {
        platform::Settings::Override("ads.outcome", outcome);
        const Drops answer = WatchVideo();
        EXPECT_EQ(answer.Error()->message, "ID_ERROR_ABORTED");
        // A few more frames give a second callback the chance to show itself before the calls are
        // counted.
        RunFrames(3);
        EXPECT_EQ(answer.Calls(), 1);
    }
    EXPECT_THAT(RequestsTo(PollPath), testing::IsEmpty());
}

TEST_F(RewardedAds, TheSandboxBelievesOnlyASignedReport)
{
    sandbox::Request forged;
    forged.Path = "/ads/reward";
    forged.Body = base::Json::Object({{"reward_key", "anyone###store_emeralds"}, {"signature", "0"}});
    // The request goes straight to the sandbox, without the game, and the refusal is read from the
    // body of the reply.
    EXPECT_EQ(Sandbox.Serve(forged)["error"]["statusCode"], 403);
}

}  // namespace
