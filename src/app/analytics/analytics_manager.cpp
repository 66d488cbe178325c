#include "app/analytics/analytics_manager.h"

#include "base/not_built.h"

void AnalyticsManager::ReportInventoryEvent(const InventoryInfo& info)
{
    NOT_BUILT();
}

void AnalyticsManager::ReportProgressionEvent(const std::string&, int, int, int, int, const std::string&)
{
    NOT_BUILT();
}

void AnalyticsManager::ReportSocialEvent(const SocialGroupInfo&)
{
    NOT_BUILT();
}

void AnalyticsManager::ReportUserEvent(const std::string&)
{
    NOT_BUILT();
}

void AnalyticsManager::SetupUserBattleId()
{
    NOT_BUILT();
}

void AnalyticsManager::ReportBattleStatsEvent(const BattleStatsInfo& info)
{
    NOT_BUILT();
}

void AnalyticsManager::ReportBattleInteractionEvent(const BattleInteractionInfo& info)
{
    NOT_BUILT();
}

void AnalyticsManager::ReportBattleStartEvent(const BattleStartInfo& info)
{
    NOT_BUILT();
}

void AnalyticsManager::ReportBattleResultsEvent(const BattleResultInfo& info)
{
    NOT_BUILT();
}
