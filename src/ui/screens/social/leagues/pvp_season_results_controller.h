#pragma once

#include "ui/screens/campaign/mail/reward_letter_controller.h"

namespace UI {

/// The letter that follows a season of the arena, with the player's ranks and rewards.
class PVPSeasonResultsController : public RewardLetterController {
public:
    /// Each is empty where the gift lacks it.
    struct Config {
        std::string Season;
        std::string SoloRank;
        std::string GuildRank;
    };

    static void Describe(base::Type<PVPSeasonResultsController>& type);

    void SetConfig(const Config& config);
    void ClaimPvpSeasonRewards();

    Ref<engine::Text> TitleHeader;
    Ref<engine::Text> SoloRank;
    Ref<SceneObject> GuildGroup;
    Ref<engine::Text> GuildRank;

private:
    void OnDestroyed() override;
    void BlockInput(bool block);
    void OfferAgain(ClaimAction claim);
    Routine CloseSoon();

    bool _blocking = false;
};

}  // namespace UI

using UI::PVPSeasonResultsController;
