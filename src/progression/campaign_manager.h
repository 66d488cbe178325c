#pragma once

#include "client/client_listener.h"
#include "client/data/model/progress/campaigns.h"
#include "client/data/tables/progress/campaign_data.h"
#include "client/response_error.h"

/// The answer to the start of a battle.
struct StartCampaignResponse {
    List<std::string> Drops;
};

/// The player's progress in the campaign, and the road by which its battles start and end on the back end.
class CampaignManager : public Singleton<CampaignManager, ClientListener> {
public:
    int GetTotalLevelsUnlocked() const;
    struct CompleteCampaignConfig {
        Ptr<CampaignData> Data;
        bool IsEventBattle = false;
        int HealthUsed = -1;
    };

    void GetOverallProgress(Completion<List<Ptr<Campaign>>> done);
    void StartCampaign(const Ptr<CampaignData>& data, Completion<List<std::string>> callback);
    void CompleteCampaign(
        const CompleteCampaignConfig& config, int value, Completion<Ptr<CampaignCompletedResponse>> callback);

    Ptr<Campaign> CurrentChapter;
    Ptr<::StartCampaignResponse> StartCampaignResponse;
};
