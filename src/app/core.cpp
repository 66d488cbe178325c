#include "app/core.h"

#include "base/type.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localization_manager.h"
#include "core/asset_manager.h"
#include "core/main_thread_manager.h"
#include "progression/character_manager.h"

REGISTER_TYPE(QEL::Stavik::Core);

namespace QEL::Stavik {

void Core::OnCreated()
{
    Object()->KeepAcrossScenes();
    AddComponent<AssetManager>();
    AddComponent<GamedataManager>();
    AddComponent<CharacterManager>();
    AddComponent<MainThreadManager>();
    AddComponent<LocalizationManager>();
}

}  // namespace QEL::Stavik
