/*
 * Answers questions about campaign nodes: what a node is, what it can drop and where an item can
 * be found. The node type decides whether the type id is looked up in the battle table, and the
 * icon and boss checks build on that lookup. The wrapper's searches scan the rows in table order,
 * so where one row is wanted, the first match wins. Guaranteed drops carry an amount while
 * featured items are bare keys, so the two are counted differently.
 */
#include "client/data/tables/progress/campaign_data.h"

#include "base/type.h"
#include "client/data/consumables.h"
#include "client/data/localization/localize.h"
#include "client/data/model/progress/campaign.h"

namespace QEL::Client::Gamedata {

namespace {

// Adds one for each time the id is featured, plus the stated amount of each matching bronze drop;
// silver and gold do not count. Featured once and with a bronze drop of "3", an item yields 4.
int CountOnOffer(const CampaignData& node, std::string_view itemId)
{
    int count = node.FeaturedItems.Count([itemId](const std::string& id) { return id == itemId; });
    for (const auto& drop : node.GuaranteedBronze) {
        if (drop.Key == itemId)
            count += drop.GetValue();
    }
    return count;
}

}  // namespace

void CampaignData::Describe(base::Type<CampaignData>& type)
{
    type.Field("id", &CampaignData::ID)
        .Field("prereq", &CampaignData::PreReqID)
        .Field("items_prereq", &CampaignData::ItemsPreReq)
        .Field("fid", &CampaignData::FriendlyName)
        .Field("chr_prereq", &CampaignData::CharacterToSelect)
        .Field("replay", &CampaignData::Replay)
        .Field("chapter", &CampaignData::Chapter)
        .Field("diff", &CampaignData::Difficulty)
        .Field("node_id", &CampaignData::Node)
        .Field("nid", &CampaignData::NodeType)
        .Field("tid", &CampaignData::NodeTypeID)
        .Field("ltid", &CampaignData::LoadingTip)
        .Field("diid", &CampaignData::DialogIntro)
        .Field("doid", &CampaignData::DialogOutro)
        .Field("energy", &CampaignData::EnergyRequired)
        .Field("p_xp", &CampaignData::PlayerXP)
        .Field("chr_win_xp", &CampaignData::CharacterWinXP)
        .Field("chr_lose_xp", &CampaignData::CharacterLoseXP)
        .Field("w_gold", &CampaignData::CurrencyWin)
        .Field("l_gold", &CampaignData::CurrencyLose)
        .Field("br_g", &CampaignData::GuaranteedBronze)
        .Field("si_g", &CampaignData::GuaranteedSilver)
        .Field("go_g", &CampaignData::GuaranteedGold)
        .Field("ft_item", &CampaignData::FeaturedItems)
        .Field("star_turn_req", &CampaignData::TurnReqForStar)
        .Field("star_health_req", &CampaignData::HealthReqForStar)
        .Field("path_id", &CampaignData::PathID)
        .Field("path_perc", &CampaignData::PathPercentage);
}

void CampaignData::SearchUniqueItems(const KeyValueList& items, List<std::string>& uniqueList)
{
    for (const auto& item : items)
        uniqueList.AddUnique(item.Key);
}

Ptr<BattleData> CampaignData::GetBattle() const
{
    return NodeType == BATTLE_TYPE ? Tables()->Battle->FindByPK(NodeTypeID) : nullptr;
}

std::string CampaignData::GetIconId() const
{
    const auto battle = GetBattle();
    // A battle node shows its battle's type, such as "Boss"; with no battle row or an empty type
    // it falls back to the node type, here "Battle".
    return battle && !battle->BattleType.empty() ? battle->BattleType : NodeType;
}

bool CampaignData::IsBossFight() const
{
    const auto battle = GetBattle();
    return battle && battle->BattleType == "Boss";
}

std::string CampaignData::GetLocalizedName() const
{
    return Localize(FriendlyName);
}

bool CampaignData::IsItemOneTimeDrop(std::string_view id) const
{
    // Looks at bronze alone, so an id found just in silver, gold or the featured items gives
    // false.
    return GuaranteedBronze.Any([id](const auto& drop) { return drop.Key == id; });
}

List<Ptr<IConsumable>> CampaignData::GetDisplayTreasures() const
{
    List<std::string> keys;
    SearchUniqueItems(GuaranteedBronze, keys);
    SearchUniqueItems(GuaranteedSilver, keys);
    SearchUniqueItems(GuaranteedGold, keys);
    // Featured keys are appended without a look at the list: bronze a and b, silver b and featured
    // a give a, b, a.
    keys.AddRange(FeaturedItems);
    return keys.Map(Consumables::FindItemByKey);
}

List<Ptr<CampaignData>> CampaignWrapper::FilterByCampaign(const Ptr<Campaign>& campaign) const
{
    return Items.FindAll(
        [&](const auto& row) { return row->Chapter == campaign->Chapter && row->Difficulty == campaign->Difficulty; });
}

Ptr<CampaignData> CampaignWrapper::GetCampaignData(int chapter, int difficulty, int node) const
{
    return Items.Find(
        [=](const auto& row) { return row->Chapter == chapter && row->Difficulty == difficulty && row->Node == node; });
}

List<Ptr<CampaignData>> CampaignWrapper::GetRodevovErezCampaignData() const
{
    return Items.FindAll([](const auto& row) { return row->Chapter >= FirstEventChapter; });
}

std::string CampaignWrapper::GetChapterPrereq(int chapter) const
{
    // The first row of the chapter in table order speaks for all its nodes and difficulties.
    const auto first = Items.Find([chapter](const auto& row) { return row->Chapter == chapter; });
    return first ? first->PreReqID : "";
}

List<std::pair<Ptr<CampaignData>, int>> CampaignWrapper::GetAllCampaignDataForItem(std::string_view itemId) const
{
    // Without this, an empty id would match entries with an empty key.
    if (itemId.empty())
        return {};
    List<std::pair<Ptr<CampaignData>, int>> sources;
    for (const auto& node : Items) {
        // A node that does not feature the item and whose matching bronze amounts are not numbers
        // counts 0 and is left out.
        if (const int count = CountOnOffer(*node, itemId); count > 0)
            sources.Add({node, count});
    }
    return sources;
}

}  // namespace QEL::Client::Gamedata
