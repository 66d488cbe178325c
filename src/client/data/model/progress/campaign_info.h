#pragma once

#include <optional>
#include <string>

#include "base/describe.h"

namespace QEL::Client::Gamedata {
struct CampaignData;
struct ItemData;
}

namespace QEL::Client::Model {

/// Names a node in a campaign request.
class CampaignInfo {
public:
    static void Describe(base::Type<CampaignInfo>& type);

    CampaignInfo() = default;
    explicit CampaignInfo(const Ptr<Gamedata::CampaignData>& row);
    CampaignInfo(int chapter, int difficulty, int node = 0);

    /// Replaces the potions that are taken into the battle.
    void AddConsumables(const List<Ptr<Gamedata::ItemData>>& items);

    int Chapter = 0;
    int Difficulty = 0;
    int Node = 0;
    int Value = 0;
    std::optional<List<std::string>> Potions;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::CampaignInfo;
