#pragma once

#include "client/data/tables/progress/campaign_data.h"

/// Goes straight into a node's battle with the selected hero alone, without asking the server.
void EnterNodeBattle(const Ptr<CampaignData>& node);
