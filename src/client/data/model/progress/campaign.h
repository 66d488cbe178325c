#pragma once

#include <optional>
#include <string>

#include "base/describe.h"
#include "base/ordered_map.h"

namespace QEL::Client::Model {

/// The player's state of one map node.
struct Node {
    static void Describe(base::Type<Node>& type);

    void Copy(const Ptr<Node>& node) { *this = *node; }
    bool IsCompleted() const { return Value > 0; }
    bool IsFreeDropAvailable() const;

    int Id = 0;
    int Value = 0;
    int64_t ExpiresAt = 0;  ///< When the free drop is back.
    int Count = 0;
    bool Paid = false;
    bool Played = false;
    int Price = 0;
};

/// The player's progress in one chapter at one difficulty.
class Campaign {
public:
    static void Describe(base::Type<Campaign>& type);

    Ptr<Node> FindNode(int nodeId) const;
    /// Takes over a newer record. Nodes are updated in place, and stay as they are when that record lists none.
    void CopyCampaign(const Ptr<Campaign>& campaign);

    int Chapter = 0;
    int Difficulty = 0;
    float Completed = 0;  ///< From 0 to 1.
    List<int> CompletedNodeIds;
    OrderedMap<std::string, int> CompletedNodeStars;  ///< By the node's id as text.
    List<Ptr<Node>> Nodes;

private:
    /// Tells an answer without "nodes" from one with an empty list.
    std::optional<List<Ptr<Node>>> NodeList() const;
    void SetNodeList(std::optional<List<Ptr<Node>>> nodes);

    bool _hasNodeList = false;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::Campaign;
using QEL::Client::Model::Node;
