#include "progression/campaign_manager.h"

#include "base/not_built.h"

void CampaignManager::GetOverallProgress(Completion<List<Ptr<Campaign>>> done)
{
    NOT_BUILT();
    done(nullptr, {});
}
