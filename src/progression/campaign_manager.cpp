/*
 * Answers questions about the player's progress from the cached campaigns, and folds the server's
 * results into that cache. Most lookups go through `FindByChapterAndDifficulty`, where a missing
 * entry means that the campaign is locked. `UpdateCampaigns` takes a completed battle's answer,
 * merges each campaign and sets the flags that the results screen can read.
 */
#include "progression/campaign_manager.h"

#include "app/analytics/analytics_manager.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"

namespace {

/// Whether the node is the one that leads on from the last chapter that the game offers so far.
bool EndsLastChapter(const CampaignData& node, int chapter)
{
    if (chapter != Tables()->Constants->GetIntConstant("max_chapters_available"))
        return false;
    // With a limit of 12 chapters, this asks which node opens chapter 13. When no node is named
    // for it, no node counts as the last.
    const std::string lastNode = Tables()->Campaign->GetChapterPrereq(chapter + 1);
    return !lastNode.empty() && node.ID == lastNode;
}

}  // namespace

// Counts the nodes that have an entry, not their stars, and counts a node once for each
// difficulty: 10 nodes on one difficulty and 4 on another make 14.
int CampaignManager::GetTotalLevelsUnlocked() const
{
    int total = 0;
    for (const auto& [chapter, difficulties] : _campaigns) {
        for (const auto& [difficulty, campaign] : difficulties)
            total += campaign->CompletedNodeStars.Count();
    }
    return total;
}

Ptr<Campaign> CampaignManager::FindByChapterAndDifficulty(int chapter, int difficulty) const
{
    const auto* difficulties = _campaigns.Find(chapter);
    return difficulties ? difficulties->Get(difficulty) : nullptr;
}

List<Ptr<Campaign>> CampaignManager::GetCampaignsForChapter(int chapter) const
{
    return _campaigns.Get(chapter).Values();
}

int CampaignManager::GetHighestUnlockedDifficultyForChapter(int chapter) const
{
    int highest = 0;
    for (const auto& campaign : GetCampaignsForChapter(chapter))
        highest = std::max(highest, campaign->Difficulty);
    return highest;
}

int CampaignManager::GetNodeStars(int chapter, int diff, int node) const
{
    const auto campaign = FindByChapterAndDifficulty(chapter, diff);
    // The stars are keyed by the node's number as text, so node 7 is found under "7". A locked
    // campaign also gives -1.
    return campaign ? campaign->CompletedNodeStars.Get(std::to_string(node), -1) : -1;
}

bool CampaignManager::IsNodeUnlocked(int chapter, int diff, int node) const
{
    const auto row = Tables()->Campaign->GetCampaignData(chapter, diff, node);
    if (!row || !IsChapterAvailable(chapter, diff))
        return false;
    const auto before = Tables()->Campaign->FindByPK(row->PreReqID);
    // A node without a prerequisite row is open as soon as its campaign is. The prerequisite may
    // lie in another chapter or difficulty, so its own three keys are used.
    return !before || IsNodeCompleted(before->Chapter, before->Difficulty, before->Node);
}

Ptr<Node> CampaignManager::GetNodeForChapterAndDifficulty(int nodeId, int chapter, int difficulty) const
{
    const auto campaign = FindByChapterAndDifficulty(chapter, difficulty);
    return campaign ? campaign->FindNode(nodeId) : nullptr;
}

Ptr<Campaign> CampaignManager::Merge(const Ptr<Campaign>& campaign)
{
    const auto cached = FindByChapterAndDifficulty(campaign->Chapter, campaign->Difficulty);
    if (!cached) {
        Store(campaign);
        return campaign;
    }
    // Copying into the cached object keeps pointers to it valid and up to date.
    cached->CopyCampaign(campaign);
    return cached;
}

void CampaignManager::UpdateCampaigns(
    const Ptr<CampaignCompletedResponse>& result, const Ptr<CampaignData>& campaignData, bool sendAnalytics)
{
    for (const auto& campaign : result->Items) {
        // This has to be asked before `Merge`, which stores the campaign and so makes its chapter
        // count as unlocked.
        const bool isNewChapter = !IsChapterUnlocked(campaign->Chapter);
        Merge(campaign);
        if (isNewChapter)
            result->NewChapterUnlocked = true;
        else if (EndsLastChapter(*campaignData, campaign->Chapter))
            result->LastAvailableChapterComplete = true;
        if (sendAnalytics) {
            AnalyticsManager::ReportProgressionEvent(
                "campaign", GetTotalChaptersUnlocked(), GetTotalLevelsUnlocked(), isNewChapter, !isNewChapter, "");
        }
    }
    // `Store` may have put another object in the cache since the current chapter was set. Looking
    // it up again by its keys ties it to the object that later merges will change.
    if (_currentChapter)
        _currentChapter = FindByChapterAndDifficulty(_currentChapter->Chapter, _currentChapter->Difficulty);
}
