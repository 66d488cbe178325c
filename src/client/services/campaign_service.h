#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/model/progress/campaign_info.h"
#include "client/data/model/progress/campaigns.h"
#include "client/response_error.h"
#include "client/services/campaign_records.h"

namespace QEL::Client::Service {

/// The server's side of the chapter maps and of Zudazov Ariv. `CampaignManager` keeps the progress that it reports.
class CampaignService {
public:
    using ResultCompletion = Completion<Ptr<CampaignCompletedResponse>>;

    /// The `healthUsed` of a battle outside Zudazov Ariv.
    static constexpr int NoHealthUsed = -1;

    /// Applies the result of a battle that reaches the server after the battle has ended.
    CampaignService();

    static std::string GetAnalyticsTargetForNode(const Ptr<CampaignInfo>& campaign);

    void StartCampaign(const Ptr<CampaignInfo>& campaign, const Ptr<Character>& selectedCharacter,
        Completion<Ptr<StartCampaignResponse>> done);
    void ReviveBattle(const std::string& battleId, Completion<> done);

    /// The drops of these three are in the caches by the time they call back. `battleId` may be empty. A completion
    /// is kept on the device until the server has heard it, and comes about even after its error.
    void CompleteCampaign(const Ptr<CampaignInfo>& campaign, const Ptr<Character>& selectedCharacter,
        const std::string& battleId, ResultCompletion done, int healthUsed = NoHealthUsed);
    void CompleteGate(
        const Ptr<CampaignInfo>& campaign, const Ptr<Character>& selectedCharacter, ResultCompletion done);
    void Raid(const Ptr<CampaignInfo>& campaign, ResultCompletion done);

    void GetOverallProgress(Completion<Ptr<Campaigns>> done);
    void GetNodes(const Ptr<CampaignInfo>& campaign, Completion<List<Ptr<Campaign>>> done);
    void GetNodesForChapters(
        const List<Ptr<CampaignInfo>>& campaigns, Completion<Ptr<GetRodevovErezCampaignsResponse>> done);
    void ResetNodesForCampaign(const Ptr<CampaignInfo>& campaignInfo, ResultCompletion done);
    /// Pays for the node's free drop to come back early.
    void BuyDrops(const Ptr<CampaignInfo>& campaign, Completion<Ptr<Node>> done);
};

}  // namespace QEL::Client::Service
