#include "progression/tutorial/ftue_manager.h"

#include "base/not_built.h"

namespace QEL::FTE {

bool FtueManager::IsFTEComplete(std::string_view) const
{
    NOT_BUILT();
    return false;
}

bool FtueManager::InTutorial() const
{
    NOT_BUILT();
    return false;
}

bool FtueManager::ShowPopups()
{
    NOT_BUILT();
    return true;
}

void FtueManager::Destroy()
{
    NOT_BUILT();
}

std::string FtueManager::GetNextAvailableFTE(const std::string& prefix, bool isContextual)
{
    NOT_BUILT();
    return {};
}

void FtueManager::StartFTE(const std::string& id)
{
    NOT_BUILT();
}

void FtueManager::LoadNextFTEBattle(bool loggingIn)
{
    NOT_BUILT();
}

void FtueManager::LoadBattleDialogue(
    const Ptr<CampaignData>& campaignData, const std::string& dialogId, std::function<void()> onComplete)
{
    NOT_BUILT();
    onComplete();
}

std::string FtueManager::CurrentFunnelId() const
{
    NOT_BUILT();
    return "";
}

}  // namespace QEL::FTE
