#pragma once

#include "engine/scene/singleton.h"

/// A gain or a loss of items.
struct InventoryInfo {
    std::string eventType;
    std::string source;
    std::string action;
    std::string target;
    int target_quantity = 0;
};

/// The one place where the game reports what players do.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    static void ReportInventoryEvent(const InventoryInfo& info);
};
