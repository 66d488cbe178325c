#pragma once

#include "client/client_listener.h"
#include "client/data/model/progress/campaign.h"
#include "client/response_error.h"

/// The player's progress in the campaign, and the road by which its battles start and end on the back end.
class CampaignManager : public Singleton<CampaignManager, ClientListener> {
public:
    void GetOverallProgress(Completion<List<Ptr<Campaign>>> done);
};
