/*
 * Lets the player earn rewards from the offer wall or from mediated rewarded videos, and reports
 * the outcome through one stored callback. RequestAd stores it and calls ShowRewardedVideo, which
 * shows something or aborts at once. When the wall is dismissed or a video's reward is validated,
 * the server is polled until it confirms the reward or the attempts run out. Mediation is
 * initialised once the wall has connected, so OnEnabled must have added the listeners by then.
 */
#include "app/analytics/analytics_manager.h"
#include "base/keep.h"
#include "base/log.h"
#include "client/data/model/account/user.h"
#include "client/easy_timer.h"
#include "client/services/service.h"
#include "core/main_thread_manager.h"
#include "platform/services/product_analytics.h"
#include "presentation/audio/audio_manager.h"
#include "progression/fyber_utils.h"
#include "progression/products_manager.h"

namespace {

namespace Mediation = platform::AdMediation;
namespace OfferWall = platform::OfferWall;
using Mediation::Ad;
using QEL::Client::Service::Complete;

const std::string VideoTag = "rewarded-video";

void ResumeMusic()
{
    if (const auto audio = AudioManager::Instance())
        audio->ResumeLastMusicAudio();
}

void LogOfferWallOpened()
{
    platform::ProductAnalytics::LogEvent("offerwall_open");
}

template<class... Events>
void StopListening(const base::Object* listener, Events&... events)
{
    (events.RemoveAll(listener), ...);
}

}  // namespace

void ProductsManager::OnEnabled()
{
    ListenToOfferWall();
    ListenToMediation();
}

// Mirrors the Add calls of ListenToOfferWall and ListenToMediation: an event added there must be
// listed here too, or its handlers stay subscribed.
void ProductsManager::OnDisabled()
{
    auto& wall = OfferWall::Events();
    StopListening(this, OfferWall::Connected(), wall.ContentReady, wall.RequestFailed, wall.ContentDismissed,
        wall.VideoStarted, wall.VideoCompleted, wall.BalanceReceived, wall.BalanceFailed);
    auto& ads = Mediation::Events();
    StopListening(this, ads.ConfigurationLoaded, ads.ConfigurationFailed, ads.AdAvailable, ads.AdNotAvailable,
        ads.AdWillDisplay, ads.AdDidDisplay, ads.AdClicked, ads.RewardValidated);
}

void ProductsManager::OnApplicationPause(bool paused)
{
    Mediation::SetPaused(paused);
}

void ProductsManager::ListenToOfferWall()
{
    OfferWall::Connected().Add(this, &ProductsManager::OnOfferWallConnected);
    auto& wall = OfferWall::Events();
    wall.ContentReady.Add(this, [](const Ptr<Placement>&) { base::LogInfo("The offer wall is ready"); });
    wall.RequestFailed.Add(this, [this](const Ptr<Placement>&) { RenewPlacement(); });
    wall.ContentDismissed.Add(this, &ProductsManager::OnOfferWallDismissed);
    wall.VideoStarted.Add(this, [] { LogOfferWallOpened(); });
    wall.VideoCompleted.Add(this, [] { LogOfferWallOpened(); });
    wall.BalanceReceived.Add(this, [](int balance) { base::LogInfo("The offer wall's balance is {}", balance); });
    wall.BalanceFailed.Add(this, [](const std::string& why) { base::LogWarning("No offer wall balance: {}", why); });
}

void ProductsManager::ListenToMediation()
{
    auto& ads = Mediation::Events();
    ads.ConfigurationLoaded.Add(this, [] { Mediation::LoadRewardedVideo(VideoTag); });
    ads.ConfigurationFailed.Add(this, [](const std::string& why) { base::LogWarning("No rewarded videos: {}", why); });
    ads.AdAvailable.Add(this, [](const Ad& ad) {
        if (ad.Type == Mediation::RewardedVideo && ad.Tag == VideoTag)
            base::LogInfo("A rewarded video is ready");
    });
    // Settles what ShowRewardedVideo leaves behind when a video does not come: the stopped music
    // and the open request.
    ads.AdNotAvailable.Add(this, [this](const Ad&) {
        ResumeMusic();
        EndAdRequest(ResponseError::Aborted());
    });
    ads.AdWillDisplay.Add(this, [](const Ad&) {
        AnalyticsManager::ReportActivityEvent("qz_ad_impression", AnalyticsPlaceholder);
        AnalyticsManager::ReportAdImpressionSeen();
    });
    ads.AdDidDisplay.Add(this, [](const Ad&) {
        base::LogInfo("A rewarded video is playing");
        AnalyticsManager::ReportAdOnScreen();
    });
    ads.AdClicked.Add(this, [](const Ad&) { AnalyticsManager::ReportAdClicked(); });
    ads.RewardValidated.Add(this, &ProductsManager::OnRewardValidated);
}

void ProductsManager::RequestFyberStoreEmeraldsAd(DropsCompletion callback)
{
    RequestAd("store_emeralds", FyberUtils::IsOfferWallEnabled(), std::move(callback));
}

void ProductsManager::RequestPVPChestAd(DropsCompletion callback)
{
    RequestAd("pvp_chest", false, std::move(callback));
}

void ProductsManager::RequestPrismRefreshAd(DropsCompletion callback)
{
    RequestAd("prism_refresh", false, std::move(callback));
}

// The callback is stored first, as ShowRewardedVideo may end the request before it returns. There
// is one slot, so one request is tracked at a time. The text passed on joins user and reward: user
// 42 asking for pvp_chest gives "42###pvp_chest".
void ProductsManager::RequestAd(std::string_view reward, bool useOfferWall, DropsCompletion callback)
{
    _tapdaqCallBack = std::move(callback);
    ShowRewardedVideo(VideoTag, fmt::format("{}###{}", ClientManager::Instance()->User()->Id, reward), useOfferWall);
}

void ProductsManager::ShowRewardedVideo(
    const std::string& productID, const std::string& userIDandProductToHash, bool useOfferWall)
{
    // PollAdRewards asks the server about this id later. RequestAd passes VideoTag whatever the
    // reward, so the reward's own name travels only in the text handed to a video.
    _tapdaqRequestProductId = productID;
    if (useOfferWall) {
        if (placement && placement->IsContentReady())
            return placement->ShowContent();
        RenewPlacement();
    } else if (Mediation::IsRewardedVideoReady(VideoTag)) {
        if (const auto audio = AudioManager::Instance())
            audio->StopMusic();
        Mediation::ShowRewardedVideo(VideoTag, userIDandProductToHash);
        return AnalyticsManager::ReportAdRequested();
    } else {
        base::LogInfo("No rewarded video is ready yet");
        Mediation::LoadRewardedVideo(VideoTag);
    }
    // Reached when nothing could be shown: the caller hears of it now, and the content just
    // requested can serve a later try.
    EndAdRequest(ResponseError::Aborted());
}

void ProductsManager::RenewPlacement()
{
    placement = New<Placement>("offerwall");
    placement->RequestContent();
}

void ProductsManager::OnOfferWallConnected(bool succeeded)
{
    if (!succeeded)
        return base::LogWarning("There will be no offer wall");
    RenewPlacement();
    Mediation::Initialize();
}

// A dismissal tells which placement closed, not whether anything was earned, so the server is
// asked. One from a placement that has since been replaced is ignored, as RenewPlacement makes a
// new object each time.
void ProductsManager::OnOfferWallDismissed(const Ptr<Placement>& dismissed)
{
    if (dismissed != placement)
        return;
    RenewPlacement();
    WaitForAdRewards(0);
}

// An invalid reward ends the request without asking the server. A valid one only starts the
// polling, as the server has the last word.
void ProductsManager::OnRewardValidated(const Mediation::Reward& reward)
{
    base::LogInfo("A video has ended: {} {} for {}, valid: {}", reward.Amount, reward.Name, reward.Tag, reward.IsValid);
    ResumeMusic();
    AnalyticsManager::ReportActivityEvent("qz_ad_engagement", AnalyticsPlaceholder);
    if (!reward.IsValid) {
        AnalyticsManager::ReportAdClosed();
        return EndAdRequest(ResponseError::Aborted());
    }
    AnalyticsManager::ReportAdRewardGrant();
    WaitForAdRewards(0);
}

// Waits before every poll, the first included. With a limit of 3, attempts 0 to 3 are polled, four
// in all, and the failure of the last calls this with 4, which times out without another wait.
void ProductsManager::WaitForAdRewards(int attempt)
{
    if (attempt > FyberUtils::MaxServerAttempts()) {
        ResumeMusic();
        return EndAdRequest(ResponseError::TimedOut());
    }
    // The timer's callback only queues the poll, so the server is asked from the main thread's
    // queue.
    const auto poll = WhileAlive(this, [this, attempt] { PollAdRewards(attempt); });
    QEL::Client::EasyTimer::SetTimeout(
        [poll] { MainThreadManager::QueueEvent(poll); }, FyberUtils::WaitSeconds() * 1000);
}

void ProductsManager::PollAdRewards(int attempt)
{
    IsTapdaqRewardsReady(_tapdaqRequestProductId, Keep(this, [this, attempt](Ptr<ResponseError> error) {
        if (error) {
            base::LogInfo("Retrying call due to error {} and the attempts are : {}", error->message, attempt);
            return WaitForAdRewards(attempt + 1);
        }
        ResumeMusic();
        EndAdRequest(nullptr);
    }));
}

// The slot is emptied before the callback runs, so a callback that asks for another ad can store
// its own without losing it afterwards. Success hands over a newly made drop wrapper, which says
// that the reward is ready but lists no drops from the server.
void ProductsManager::EndAdRequest(Ptr<ResponseError> error)
{
    Complete(std::exchange(_tapdaqCallBack, {}), error, error ? nullptr : New<ProductDropWrapper>());
}

void ProductsManager::IsTapdaqRewardsReady(const std::string& productId, Completion<> callback)
{
    Service()->IsTapdaqRewardsReady(productId, callback);
}

void ProductsManager::IsFyberRewardsReady(const std::string& productId, Completion<> callback)
{
    Service()->IsFyberRewardsReady(productId, callback);
}
