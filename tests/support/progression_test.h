#pragma once

#include "client/data/model/account/user_stat.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"
#include "tests/support/service_test.h"
#include "ui/framework/badges/notifications_manager.h"

/// For tests that change what a signed-in player owns.
class ProgressionTest : public ServiceTest {
public:
    static Ref<CharacterManager> Heroes() { return CharacterManager::Instance(); }
    static Ref<InventoryManager> Bag() { return InventoryManager::Instance(); }
    static Ref<CampaignManager> Progress() { return CampaignManager::Instance(); }
    static Ref<ProductsManager> Store() { return ProductsManager::Instance(); }
    static Ptr<UserStat> Stat() { return Manager()->UserStat(); }
    /// All that the caches hold of the player, by topic.
    static base::Json Caches();
    static bool HasBadge(NotificationType type, std::string_view id);
    static Ptr<CampaignData> NodeRow(std::string_view id);

    /// Grants reward keys, "sc", "hc", "pc" and "xp" among them, and brings the caches up to date.
    void Give(const OrderedMap<std::string, int>& rewards);
    /// Adds rows, given as a YAML list, to one of the sandbox's tables. The client gets them at `LogInAgain`.
    void AddRows(std::string_view table, std::string_view yaml);
    void LogInAgain();
    /// Starts the node's battle and reports its result, without fighting it.
    Ptr<CampaignCompletedResponse> Finish(std::string_view nodeId, int stars);

    /// Restarts the game, and fails unless the login fetches just what the caches held before.
    void ExpectCachesMatchTheServer();
};
