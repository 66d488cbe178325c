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

/// Something that the player did with or in a group.
struct SocialGroupInfo {
    std::string socialgroup_type = "guild";
    std::string socialgroup_id;
    std::string action;
    std::string socialgroup_name;
};

/// The one place where the game reports what players do.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    static void ReportInventoryEvent(const InventoryInfo& info);
    static void ReportProgressionEvent(const std::string& id, int major_balance, int minor_balance,
        int major_advancement, int minor_advancement, const std::string& tgt);
    static void ReportSocialEvent(const SocialGroupInfo& info);
    static void ReportUserEvent(const std::string& userName);
};
