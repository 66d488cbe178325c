#pragma once

#include "base/event.h"

#include <string>

/// Rewarded videos, from whichever advertising network has one.
namespace platform::AdMediation {

struct Ad {
    std::string Type;
    std::string Tag;
};

/// How a video ended.
struct Reward {
    int Amount = 0;
    std::string Name;
    std::string Tag;
    bool IsValid = false;
    std::string CustomJson;
};

struct EventSet {
    Event<> ConfigurationLoaded;
    Event<const std::string&> ConfigurationFailed;
    Event<const Ad&> AdAvailable;
    Event<const Ad&> AdNotAvailable;
    Event<const Ad&> AdWillDisplay;
    Event<const Ad&> AdDidDisplay;
    Event<const Ad&> AdClicked;
    Event<const Reward&> RewardValidated;
};

inline constexpr auto RewardedVideo = "REWARD_AD";

EventSet& Events();

void Initialize();
void LoadRewardedVideo(const std::string& tag);
bool IsRewardedVideoReady(const std::string& tag);
/// The network passes the key on to the back end once the reward is earned.
void ShowRewardedVideo(const std::string& tag, const std::string& rewardKey);
void SetPaused(bool paused);

}  // namespace platform::AdMediation
