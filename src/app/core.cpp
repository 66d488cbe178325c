#include "app/core.h"

#include "base/type.h"
#include "core/asset_manager.h"
#include "core/main_thread_manager.h"

REGISTER_TYPE(QEL::Stavik::Core);

namespace QEL::Stavik {

void Core::OnCreated()
{
    Object()->KeepAcrossScenes();
    AddComponent<AssetManager>();
    AddComponent<MainThreadManager>();
}

}  // namespace QEL::Stavik
