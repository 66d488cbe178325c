/*
 * Imitates ad mediation by recording calls and raising its events through StandIn::Answer, while
 * AdNetwork decides whether ads exist and how they end.
 */
#include "platform/services/ad_mediation.h"

#include "platform/services/ad_network.h"
#include "platform/services/stand_in.h"

namespace platform::AdMediation {

EventSet& Events()
{
    static EventSet events;
    return events;
}

void Initialize()
{
    StandIn::Record("AdMediation.Initialize");
    StandIn::Answer([] { Events().ConfigurationLoaded(); });
}

void LoadRewardedVideo(const std::string& tag)
{
    StandIn::Record("AdMediation.LoadRewardedVideo", tag);
    StandIn::Answer([tag] {
        // Asked when the answer runs, not when the load was requested.
        if (!AdNetwork::HasAds())
            return Events().AdNotAvailable({RewardedVideo, tag});
        // Stored before the event, so a listener that asks IsRewardedVideoReady already gets yes.
        StandIn::State().LoadedVideoTag = tag;
        Events().AdAvailable({RewardedVideo, tag});
    });
}

bool IsRewardedVideoReady(const std::string& tag)
{
    // The next video is loaded while one plays, so one that is ready stays so.
    return StandIn::State().LoadedVideoTag == tag && AdNetwork::HasAds();
}

void ShowRewardedVideo(const std::string& tag, const std::string& rewardKey)
{
    StandIn::Record("AdMediation.ShowRewardedVideo", rewardKey);
    StandIn::Answer([tag] {
        Events().AdWillDisplay({RewardedVideo, tag});
        Events().AdDidDisplay({RewardedVideo, tag});
    });
    // RewardValidated also comes for a video that earned nothing, but not at all when the outcome
    // is "stall".
    AdNetwork::Show(rewardKey, [tag](bool earned) { Events().RewardValidated({1, "video", tag, earned, "{}"}); });
}

void SetPaused(bool paused)
{
    StandIn::Record("AdMediation.SetPaused", paused);
}

}  // namespace platform::AdMediation
