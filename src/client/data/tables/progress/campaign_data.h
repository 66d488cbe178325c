#pragma once

#include "client/data/i_consumable.h"
#include "client/data/tables/battle/battle_data.h"

namespace QEL::Client::Model {
class Campaign;
}

namespace QEL::Client::Gamedata {

/// One node of a chapter map, or one wave of Zudazov Ariv.
struct CampaignData {
    static constexpr auto BATTLE_TYPE = "Battle";

    static void Describe(base::Type<CampaignData>& type);
    /// Appends the keys that the list does not hold yet.
    static void SearchUniqueItems(const KeyValueList& items, List<std::string>& uniqueList);

    /// None unless this is a battle node.
    Ptr<BattleData> GetBattle() const;
    std::string GetIconId() const;
    bool IsBossFight() const;
    std::string GetLocalizedName() const;
    bool IsItemOneTimeDrop(std::string_view id) const;
    /// Each guaranteed drop once, then the featured items. A key without a row gives an empty entry.
    List<Ptr<IConsumable>> GetDisplayTreasures() const;

    std::string ID;
    std::string PreReqID;
    KeyValueList ItemsPreReq;
    std::string FriendlyName;
    std::string CharacterToSelect;
    bool Replay = false;
    int Chapter = 0;
    int Difficulty = 0;
    int Node = 0;
    std::string NodeType;
    std::string NodeTypeID;  ///< A battle row or a treasure row.
    std::string LoadingTip;
    /// The map plays these two even when they are empty.
    std::optional<std::string> DialogIntro;
    std::optional<std::string> DialogOutro;
    int EnergyRequired = 0;
    int PlayerXP = 0;
    int CharacterWinXP = 0;
    int CharacterLoseXP = 0;
    int CurrencyWin = 0;
    int CurrencyLose = 0;
    KeyValueList GuaranteedBronze;  ///< These drop only once.
    KeyValueList GuaranteedSilver;
    KeyValueList GuaranteedGold;
    List<std::string> FeaturedItems;
    int TurnReqForStar = 0;
    float HealthReqForStar = 0;
    int PathID = 0;
    float PathPercentage = 0;
};

/// The nodes of all chapters. Lists come in table order.
class CampaignWrapper : public BaseGameData<CampaignData> {
public:
    /// Chapters from this one on are the waves of Zudazov Ariv.
    static constexpr int FirstEventChapter = 1000;

    List<Ptr<CampaignData>> FilterByCampaign(const Ptr<Model::Campaign>& campaign) const;
    Ptr<CampaignData> GetCampaignData(int chapter, int difficulty, int node) const;
    List<Ptr<CampaignData>> GetRodevovErezCampaignData() const;
    /// Empty for a chapter without nodes.
    std::string GetChapterPrereq(int chapter) const;
    /// The nodes where the item can be found, each with how many it offers.
    List<std::pair<Ptr<CampaignData>, int>> GetAllCampaignDataForItem(std::string_view itemId) const;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::CampaignData;
