#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/model/progress/campaigns.h"
#include "client/data/tables/progress/campaign_data.h"

namespace UI {

/// How a campaign or event battle ended, and how the player stood before it.
struct ResultsConfig {
    bool Win = false;
    Ptr<CampaignCompletedResponse> Result;  ///< Empty until the server has answered.
    /// The server has not counted it yet: it is kept on the device, and what the server grants for it, drops,
    /// essence and experience, comes once it has. `Result` then holds nothing.
    bool Kept = false;
    /// It was kept, and has been counted since the battle ended; the player has been told what it brought.
    bool CountedSince = false;
    int OldUserLevel = 0;
    int OldUserXP = 0;
    Ptr<Character> OldCharacter;
    Ptr<::CampaignData> CampaignData;
    int StarRating = 0;
};

}  // namespace UI
