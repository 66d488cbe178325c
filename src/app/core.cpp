/*
 * Builds the set of application-wide managers when the host object is created. They are all
 * components of that one object, so keeping it across scenes keeps them too.
 */
#include "app/core.h"

#include "app/device/performance_stats.h"
#include "app/login/authenticate_android.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localization_manager.h"
#include "client/telemetry_manager.h"
#include "core/asset_manager.h"
#include "core/main_thread_manager.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"

REGISTER_TYPE(QEL::Stavik::Core);

namespace QEL::Stavik {

void Core::OnCreated()
{
    Object()->KeepAcrossScenes();
    // The calls run in this order. Mind it when adding a manager, since its set-up may look for
    // one that was added earlier.
    AddComponent<AssetManager>();
    AddComponent<AuthenticateAndroid>();
    AddComponent<ClientManager>();
    AddComponent<GamedataManager>();
    AddComponent<TelemetryManager>();
    AddComponent<CampaignManager>();
    AddComponent<CharacterManager>();
    AddComponent<MainThreadManager>();
    AddComponent<PerformanceStats>();
    AddComponent<LocalizationManager>();
}

}  // namespace QEL::Stavik
