#pragma once

#include "ui/framework/windows/window_controller.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

/// The letter that follows Zudazov Ariv: the player's final place or the guild's, and its prisms.
class RodevovErezLeaderboardResultsController : public WindowController {
public:
    /// With both ranks, only the player's own is shown.
    struct Config {
        std::string SoloRank;
        std::string GuildRank;
        std::string GuildIcon;
        int Rewards = 0;
    };

    static void Describe(base::Type<RodevovErezLeaderboardResultsController>& type);

    /// `onClaim` does the claiming, and closes the window.
    void Init(const Config& config, Action onClaim);
    void OnClickClaim();

    Ref<SceneObject> SoloGroup;
    Ref<SceneObject> GuildGroup;
    Ref<engine::Text> SoloRank;
    Ref<engine::Text> GuildRank;
    Ref<engine::Text> RewardText;
    Ref<engine::Image> GuildIcon;

private:
    void ShowGroup(bool forGuild);

    Action _onClaim;
};

}  // namespace UI

using UI::RodevovErezLeaderboardResultsController;
