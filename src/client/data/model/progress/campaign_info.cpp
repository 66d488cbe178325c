/*
 * Fills the body of a campaign request, either from a table row or from plain numbers, and adds
 * the chosen potions.
 */
#include "client/data/model/progress/campaign_info.h"

#include "base/type.h"
#include "client/data/tables/progress/campaign_data.h"
#include "client/data/tables/store/item_data.h"

namespace QEL::Client::Model {

void CampaignInfo::Describe(base::Type<CampaignInfo>& type)
{
    type.Field("chapter", &CampaignInfo::Chapter)
        .Field("difficulty", &CampaignInfo::Difficulty)
        .Field("node", &CampaignInfo::Node)
        .Field("value", &CampaignInfo::Value)
        .Field("potions", &CampaignInfo::Potions);
}

// The row is read before the body runs, so it must not be null.
CampaignInfo::CampaignInfo(const Ptr<CampaignData>& row)
    : CampaignInfo(row->Chapter, row->Difficulty, row->Node)
{
}

CampaignInfo::CampaignInfo(int chapter, int difficulty, int node)
    : Chapter(chapter)
    , Difficulty(difficulty)
    , Node(node)
{
}

void CampaignInfo::AddConsumables(const List<Ptr<ItemData>>& items)
{
    // Only the ids are kept. An empty list of items still leaves Potions set, to an empty list,
    // unlike before the first call.
    Potions = items.Map([](const auto& item) { return item->ID; });
}

}  // namespace QEL::Client::Model
