#include "client/services/chat/fizz_manager.h"

#include "base/not_built.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"

void FizzManager::Open(const std::string&)
{
    NOT_BUILT();
}

void FizzManager::ReportProductPurchased(const std::string&, float, const std::string&, const std::string&)
{
    NOT_BUILT();
}

bool FizzManager::IsChatEnabled()
{
    return Tables()->Constants->GetChatEnabled() == 1;
}

std::string FizzManager::PreviewChannelId() const
{
    NOT_BUILT();
    return {};
}

void FizzManager::CheckForGuild()
{
    NOT_BUILT();
}
