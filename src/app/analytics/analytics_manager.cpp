#include "app/analytics/analytics_manager.h"

#include "base/not_built.h"

void AnalyticsManager::ReportInventoryEvent(const InventoryInfo& info)
{
    NOT_BUILT();
}
