#pragma once

#include "client/data/tables/progress/campaign_data.h"
#include "engine/scene/singleton.h"

namespace QEL::FTE {

/// Runs the tutorial's sequences.
class FtueManager : public Singleton<FtueManager> {
public:
    /// Empty when there is none.
    static std::string GetNextAvailableFTE(const std::string& prefix, bool isContextual);
    static void StartFTE(const std::string& id);
    static void LoadNextFTEBattle(bool loggingIn);
    static void LoadBattleDialogue(
        const Ptr<CampaignData>& campaignData, const std::string& dialogId, std::function<void()> onComplete);

    bool InTutorial() const;
    /// False during a step that keeps the player from opening popups; true without a manager.
    static bool ShowPopups();
    /// Names the running step, for the analytics.
    std::string CurrentFunnelId() const;
    bool IsFTEComplete(std::string_view id) const;
    /// Drops the running sequence, and this manager with it.
    void Destroy();
};

}  // namespace QEL::FTE

using QEL::FTE::FtueManager;
