/*
 * Plays an advertisement as a mere delay whose end the setting "ads.outcome" decides, and reports
 * an earned reward to the sandbox server with a signed request.
 */
#include "platform/services/ad_network.h"

#include "platform/digest.h"
#include "platform/net/http_transfer.h"
#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"

namespace platform::AdNetwork {
namespace {

using base::Json;

constexpr double AdSeconds = 1;

void ReportReward(const std::string& rewardKey)
{
    const std::string server = StandIn::SandboxUrl();
    if (server.empty())
        return;
    const std::string signature = HmacMd5Hex(Settings::GetString("ads.callback_key"), rewardKey);
    HttpRequest request{.Method = "POST",
        .Url = server + "/ads/reward",
        .Headers = {{"Content-Type", "application/json"}},
        .Body = Json::Object({{"reward_key", rewardKey}, {"signature", signature}}).Write()};
    // Kept in the shared state, so the transfer is not dropped when this function returns. Its
    // outcome is ignored.
    StandIn::State().AdRewardReport = HttpTransfer::Start(std::move(request), {}, [](HttpOutcome, HttpResponse) {});
}

}  // namespace

bool HasAds()
{
    return Settings::Get("ads.outcome") != "no_ads";
}

void Show(const std::string& rewardKey, std::function<void(bool earned)> closed)
{
    const Json outcome = Settings::Get("ads.outcome");
    // A stalled ad never calls back.
    if (outcome == "stall")
        return;
    // The outcome is fixed when the ad starts. Anything but "complete" closes it unearned.
    StandIn::Answer(
        [rewardKey, closed, earned = outcome == "complete"] {
            if (earned)
                ReportReward(rewardKey);
            closed(earned);
        },
        AdSeconds);
}

}  // namespace platform::AdNetwork
