#pragma once

#include <functional>
#include <string>

/// What the stand-ins for rewarded videos and the offer wall share. They end as the setting "ads.outcome" says.
namespace platform::AdNetwork {

bool HasAds();
/// Shows nothing for a moment. When the player stayed to the end, the network tells the back end of the reward, as
/// a real one would from its own servers. It does so only for a back end on this machine.
void Show(const std::string& rewardKey, std::function<void(bool earned)> closed);

}  // namespace platform::AdNetwork
