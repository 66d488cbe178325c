#include "progression/campaign_manager.h"

#include "base/not_built.h"

void CampaignManager::GetOverallProgress(Completion<List<Ptr<Campaign>>> done)
{
    NOT_BUILT();
    done(nullptr, {});
}

void CampaignManager::StartCampaign(const Ptr<CampaignData>& data, Completion<List<std::string>> callback)
{
    NOT_BUILT();
}

void CampaignManager::CompleteCampaign(
    const CompleteCampaignConfig& config, int value, Completion<Ptr<CampaignCompletedResponse>> callback)
{
    NOT_BUILT();
}

int CampaignManager::GetTotalLevelsUnlocked() const
{
    NOT_BUILT();
    return 0;
}
