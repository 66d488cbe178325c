#include "app/modes/proto_mode.h"

#include "base/type.h"
#include "core/asset_manager.h"
#include "ui/framework/windows/window_controller.h"

REGISTER_TYPE(ProtoMode);

Routine ProtoMode::OnLoad()
{
    _config = ConfigAs<Config>();
    const auto loaded = New<bool>(false);
    AssetManager::Instance()->LoadScene("MainMenu_Bundle/MainMenu", [loaded] { *loaded = true; });
    co_await Until([loaded] { return *loaded; });
}

Routine ProtoMode::OnUnload()
{
    if (hub)
        hub->GetComponent<WindowController>()->Close();
    co_await NextFrame();
}
