#include "app/setup.h"

#include "app/achievements_manager.h"
#include "app/analytics/analytics_manager.h"
#include "app/settings_manager.h"
#include "base/not_built.h"
#include "client/services/chat/chat_manager.h"
#include "client/services/chat/fizz_manager.h"
#include "engine/scene/frame.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"

namespace {

const engine::ShutdownStep ResetSwitches{[] {
    Setup::ForceHTTP = false;
    Setup::ForceSocketIO = false;
    Setup::ServerDebugSlowAndErrorsEnabled = false;
    Setup::AttributionReady = false;
}};

}  // namespace

void Setup::AddManagers(const Ref<SceneObject>& host)
{
    NOT_BUILT();
    host->GetOrAddComponent<AchievementsManager>();
    host->GetOrAddComponent<AnalyticsManager>();
    host->GetOrAddComponent<SettingsManager>();
    host->GetOrAddComponent<InventoryManager>();
    host->GetOrAddComponent<ChatManager>();
    host->GetOrAddComponent<FizzManager>();
    host->GetOrAddComponent<ProductsManager>();
}
