/*
 * Binds the map progress to its wire names and merges a newer campaign record into the one already
 * held. CopyCampaign reads the other record through NodeList and stores the merged result through
 * SetNodeList, which keep the "nodes" flag and the list in step.
 */
#include "client/data/model/progress/campaign.h"

#include "base/type.h"
#include "client/data/model/current_player.h"

namespace QEL::Client::Model {

void Node::Describe(base::Type<Node>& type)
{
    type.Field("node", &Node::Id)
        .Field("value", &Node::Value)
        .Field("expires_at", &Node::ExpiresAt)
        .Field("p_count", &Node::Count)
        .Field("paid", &Node::Paid)
        .Field("played", &Node::Played)
        .Field("price", &Node::Price);
}

bool Node::IsFreeDropAvailable() const
{
    // The comparison is strict: with ExpiresAt 100 and Paid false, time 100 gives false and 101
    // gives true.
    return Paid || static_cast<double>(ExpiresAt) < CurrentPlayer::ServerTime();
}

void Campaign::Describe(base::Type<Campaign>& type)
{
    type.Field("chapter", &Campaign::Chapter)
        .Field("difficulty", &Campaign::Difficulty)
        .Field("completed", &Campaign::Completed)
        .Field("completed_node_ids", &Campaign::CompletedNodeIds)
        .Field("completed_node_map", &Campaign::CompletedNodeStars)
        .Property("nodes", &Campaign::NodeList, &Campaign::SetNodeList);
}

Ptr<Node> Campaign::FindNode(int nodeId) const
{
    return Nodes.Find([nodeId](const auto& node) { return node->Id == nodeId; });
}

void Campaign::CopyCampaign(const Ptr<Campaign>& campaign)
{
    if (!campaign)
        return;
    Chapter = campaign->Chapter;
    Difficulty = campaign->Difficulty;
    Completed = campaign->Completed;
    CompletedNodeIds = campaign->CompletedNodeIds;
    CompletedNodeStars = campaign->CompletedNodeStars;

    auto nodes = campaign->NodeList();
    if (!nodes)
        return;
    // Nodes pair up by position, not by id. With three held and five arriving, the three old
    // objects get new values and stay in the list, so pointers to them remain valid, and the last
    // two are taken over from the newer record.
    for (int i = 0; i < std::min(nodes->Count(), Nodes.Count()); ++i) {
        Nodes[i]->Copy((*nodes)[i]);
        (*nodes)[i] = Nodes[i];
    }
    SetNodeList(std::move(nodes));
}

std::optional<List<Ptr<Node>>> Campaign::NodeList() const
{
    // Nodes put straight into the public list count as present even when the flag was not set.
    return _hasNodeList || !Nodes.IsEmpty() ? std::optional(Nodes) : std::nullopt;
}

void Campaign::SetNodeList(std::optional<List<Ptr<Node>>> nodes)
{
    _hasNodeList = nodes.has_value();
    Nodes = std::move(nodes).value_or(List<Ptr<Node>>());
}

}  // namespace QEL::Client::Model
