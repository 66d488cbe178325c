#pragma once

#include "client/client_listener.h"
#include "client/data/model/heroes/character.h"
#include "client/data/model/progress/campaign_info.h"
#include "client/data/model/progress/campaigns.h"
#include "client/data/tables/progress/campaign_data.h"
#include "client/data/tables/store/item_data.h"
#include "client/response_error.h"
#include "client/services/campaign_records.h"

/// The player's progress in the campaign, and the road by which its battles start and end on the back end. Results
/// are merged into the cached campaigns, so a screen may keep one; a fetch replaces them. A callback may be empty.
class CampaignManager : public Singleton<CampaignManager, ClientListener> {
public:
    struct CompleteCampaignConfig {
        Ptr<CampaignData> Data;
        bool IsEventBattle = false;
        int HealthUsed = -1;  ///< Sent only for an event battle.
    };

    using ResultCompletion = Completion<Ptr<CampaignCompletedResponse>>;

    /// These two are as of the last `GetOverallProgress`.
    const List<Ptr<Campaign>>& OverallProgress() const { return _overallProgress; }
    const List<Ptr<RodevovErezEvent>>& ClosestRainbowEvents() const { return _closestRainbowEvents; }
    /// The campaign whose nodes were asked for last.
    Ptr<Campaign> CurrentChapter() const { return _currentChapter; }
    /// Of the last battle that started.
    Ptr<QEL::Client::Service::StartCampaignResponse> StartCampaignResponse() const { return _startCampaignResponse; }

    bool IsChapterUnlocked(int chapter) const { return _campaigns.Contains(chapter); }
    bool IsChapterAvailable(int chapter, int diff) const
    {
        return FindByChapterAndDifficulty(chapter, diff) != nullptr;
    }
    int GetTotalChaptersUnlocked() const { return _campaigns.Count(); }
    int GetTotalLevelsUnlocked() const;
    Ptr<Campaign> FindByChapterAndDifficulty(int chapter, int difficulty) const;
    /// Empty, and 0, for a locked chapter.
    List<Ptr<Campaign>> GetCampaignsForChapter(int chapter) const;
    int GetHighestUnlockedDifficultyForChapter(int chapter) const;

    /// -1 when the node has no result.
    int GetNodeStars(int chapter, int diff, int node) const;
    bool IsNodeCompleted(int chapter, int diff, int node) const { return GetNodeStars(chapter, diff, node) > 0; }
    bool IsNodeUnlocked(int chapter, int diff, int node) const;
    Ptr<Node> GetNodeForChapterAndDifficulty(int nodeId, int chapter, int difficulty) const;

    // Requests.

    void GetOverallProgress(Completion<List<Ptr<Campaign>>> callback);
    /// Makes that campaign the current one. Calls back at once when its nodes are known, or when it is locked.
    void GetNodesForChapterAndDifficulty(int chapter, int difficulty, Completion<Ptr<Campaign>> callback);

    /// Starts the node's battle with the selected hero, and gives the keys of its treasures.
    void StartCampaign(const Ptr<CampaignData>& data, Completion<List<std::string>> callback);
    void StartCampaign(
        const Ptr<CampaignData>& data, const List<Ptr<ItemData>>& consumables, Completion<List<std::string>> callback);
    void ReviveBattle(Completion<> callback);
    /// `value` is the stars, 0 for a defeat. Without a node or a server, these two do nothing and never call back.
    void CompleteCampaign(const CompleteCampaignConfig& config, int value, ResultCompletion callback);
    void CompleteGate(const Ptr<CampaignData>& data, int value, ResultCompletion callback);
    void Raid(const Ptr<CampaignData>& data, ResultCompletion callback);
    void BuyDrops(const Ptr<CampaignData>& data, Completion<> callback);
    /// The progress of a completion that reached the server after its battle had ended.
    void TakeLateResult(const Ptr<CampaignInfo>& node, const Ptr<CampaignCompletedResponse>& result);

    // Zudazov Ariv.

    void GetEventCampaigns(Completion<Ptr<GetRodevovErezCampaignsResponse>> callback);
    void ResetNodesForCampaign(const Ptr<CampaignData>& data, Completion<> callback);
    void ReviveCharacterForEventBattle(
        const Ptr<Character>& character, const std::string& potionId, Completion<> callback);

private:
    void Store(const Ptr<Campaign>& campaign) { _campaigns[campaign->Chapter].Set(campaign->Difficulty, campaign); }
    /// Returns the cached campaign.
    Ptr<Campaign> Merge(const Ptr<Campaign>& campaign);
    void UpdateCampaigns(
        const Ptr<CampaignCompletedResponse>& result, const Ptr<CampaignData>& campaignData, bool sendAnalytics);
    /// A completion that runs `UpdateCampaigns` and then calls back.
    ResultCompletion MergingResult(const Ptr<CampaignData>& data, bool sendAnalytics, ResultCompletion callback);

    /// By chapter, then by difficulty.
    OrderedMap<int, OrderedMap<int, Ptr<Campaign>>> _campaigns;
    List<Ptr<Campaign>> _overallProgress;
    List<Ptr<RodevovErezEvent>> _closestRainbowEvents;
    Ptr<Campaign> _currentChapter;
    Ptr<QEL::Client::Service::StartCampaignResponse> _startCampaignResponse;
};
