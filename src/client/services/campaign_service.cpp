/*
 * Sends the player's campaign actions to the server and puts the drops of battles, gates and raids
 * into the client's caches before the caller hears of them. The result of a battle is the one
 * request posted as kept; starting and reviving name its path so as to come after it. An answer to
 * a kept result that arrives late goes to the handler set in the constructor, which applies the
 * drops and passes the result to `CampaignManager`.
 */
#include "client/services/campaign_service.h"

#include "base/format.h"
#include "client/data/consumables.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/campaign_data.h"
#include "client/services/service.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"

namespace QEL::Client::Service {
namespace {

using base::Json;
using base::ToJson;

constexpr auto CompletePath = "/campaign/complete";

// Wraps a callback so that the drops are applied first. The source is captured by copy because the
// answer comes after this function has returned.
auto AfterDrops(std::string source, CampaignService::ResultCompletion done)
{
    return After<CampaignCompletedResponse>(
        [source](const auto& result) { Consumables::UpdateClientWithDrops(result->Drops(), source); }, std::move(done));
}

const char* AnalyticsPrefix(const CampaignData& node)
{
    if (node.Chapter <= Gamedata::CampaignWrapper::FirstEventChapter)
        return "pve_";
    return node.GuaranteedBronze.IsEmpty() ? "rainbow_road_" : "rainbow_road_checkpoint_";
}

}  // namespace

CampaignService::CampaignService()
{
    // The caller's callback plays no part here, so both halves are read back from JSON: the result
    // from the answer, and the campaign it belongs to from the body of the request.
    ClientManager::Instance()->KeptResults()->OnLateAnswer(CompletePath, [](const Json& body, const Json& answer) {
        const auto result = base::FromJson<Ptr<CampaignCompletedResponse>>(answer);
        const auto campaign = base::FromJson<Ptr<CampaignInfo>>(body["campaign"]);
        // Without either half nothing is applied, not even the drops.
        if (!result || !campaign)
            return;
        Consumables::UpdateClientWithDrops(result->Drops(), "campaign_complete");
        // The drops do not depend on the manager, so they are applied even when it does not exist.
        if (const auto campaigns = CampaignManager::Instance())
            campaigns->TakeLateResult(campaign, result);
    });
}

std::string CampaignService::GetAnalyticsTargetForNode(const Ptr<CampaignInfo>& campaign)
{
    // Without a campaign or loaded tables the target is empty, as it is for a node that has no
    // row.
    if (!campaign || !Tables())
        return {};
    const auto row = Tables()->Campaign->GetCampaignData(campaign->Chapter, campaign->Difficulty, campaign->Node);
    return row ? Format("{0}_{1}_{2}", AnalyticsPrefix(*row), row->Chapter, row->Node) : "";
}

void CampaignService::StartCampaign(const Ptr<CampaignInfo>& campaign, const Ptr<Character>& selectedCharacter,
    Completion<Ptr<StartCampaignResponse>> done)
{
    // A new battle must not overtake the kept result of an earlier one, whose progress the server
    // may not have heard of yet.
    AtAfterKept("/campaign/start", CompletePath)
        ->Body({{"campaign", ToJson(campaign)}, {"chr_id", selectedCharacter->ID}})
        ->Post(done);
}

void CampaignService::ReviveBattle(const std::string& battleId, Completion<> done)
{
    // A revive lifts the defeat that the battle's result reported, and must come after it.
    AtAfterKept("/campaign/revive", CompletePath)->Body({{"battle_id", battleId}})->Post(done);
}

void CampaignService::CompleteCampaign(const Ptr<CampaignInfo>& campaign, const Ptr<Character>& selectedCharacter,
    const std::string& battleId, ResultCompletion done, int healthUsed)
{
    // An empty battle id and `NoHealthUsed` are sent as an empty JSON value. A `healthUsed` of 0
    // is still sent as 0, so a battle won without a scratch differs from one where health does not
    // count.
    const auto request = At(CompletePath)
                             ->Body({
                                 {"campaign", ToJson(campaign)},
                                 {"chr_id", selectedCharacter->ID},
                                 {"battle_id", battleId.empty() ? Json() : battleId},
                                 {"char", ToJson(CharacterManager::Instance()->SelectedCharacter())},
                                 {"healthUsed", healthUsed == NoHealthUsed ? Json() : healthUsed},
                             })
                             ->AnalyticsTarget(GetAnalyticsTargetForNode(campaign));
    // The path must stay the one registered in the constructor, or a late answer would find no
    // handler. Both ways use the same source name for the drops.
    PostKept(request, AfterDrops("campaign_complete", done));
}

void CampaignService::CompleteGate(
    const Ptr<CampaignInfo>& campaign, const Ptr<Character>& selectedCharacter, ResultCompletion done)
{
    At("/campaign/complete/gate")
        ->Body({{"campaign", ToJson(campaign)}, {"chr_id", selectedCharacter->ID}})
        ->Post(AfterDrops("campaign_gate", done));
}

void CampaignService::Raid(const Ptr<CampaignInfo>& campaign, ResultCompletion done)
{
    At("/campaign/raid")->Body({{"campaign", ToJson(campaign)}})->Post(AfterDrops("campaign_raid", done));
}

void CampaignService::GetOverallProgress(Completion<Ptr<Campaigns>> done)
{
    At("/campaign/progress")->Get(done);
}

void CampaignService::GetNodes(const Ptr<CampaignInfo>& campaign, Completion<List<Ptr<Campaign>>> done)
{
    // The server answers with a whole `Campaigns` record, and `Select` hands the caller only its
    // list.
    At("/campaign/nodes")->Body(campaign)->Get(Select(&Campaigns::Items, done));
}

void CampaignService::GetNodesForChapters(
    const List<Ptr<CampaignInfo>>& campaigns, Completion<Ptr<GetRodevovErezCampaignsResponse>> done)
{
    At("/campaign/getNodesForChapters")->Body(campaigns)->Get(done);
}

void CampaignService::ResetNodesForCampaign(const Ptr<CampaignInfo>& campaignInfo, ResultCompletion done)
{
    At("/campaign/resetNodesForCampaign")->Body(campaignInfo)->Get(done);
}

void CampaignService::BuyDrops(const Ptr<CampaignInfo>& campaign, Completion<Ptr<Node>> done)
{
    At("/campaign/drops/buy")->Body(campaign)->Post(done);
}

}  // namespace QEL::Client::Service
