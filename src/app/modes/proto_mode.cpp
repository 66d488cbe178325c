/*
 * Loads the main menu scene, then opens over it the developer screen that the config names.
 * `LauncherWindow` turns the start flags into such a name, and `OnReady` turns a name into an open
 * screen. An unknown name is logged and opens nothing.
 */
#include "app/modes/proto_mode.h"

#include "app/launcher/demo_flow.h"
#include "app/launcher/proto_arena_screen.h"
#include "app/launcher/proto_pre_battle_screen.h"
#include "app/launcher/proto_screen_menu.h"
#include "app/setup.h"
#include "base/log.h"
#include "base/type.h"
#include "core/asset_manager.h"
#include "ui/framework/windows/window_controller.h"

REGISTER_TYPE(ProtoMode);

Routine ProtoMode::OnLoad()
{
    _config = ConfigAs<Config>();
    // Shared with the callback rather than captured by reference, so that the callback still has a
    // valid place to write if the routine ends before the scene has loaded.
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

std::string ProtoMode::LauncherWindow()
{
    // The first flag that is set wins: with the demo and the quick start both on, the result is
    // `DemoScreen`.
    if (Setup::LoadDemo)
        return DemoScreen;
    if (Setup::LoadPrototypeArena)
        return ArenaScreen;
    if (Setup::LoadAutomation)
        return AutomationScreen;
    if (Setup::LoadQuickStart)
        return QuickStartScreen;
    return {};
}

void ProtoMode::OnReady()
{
    // The stage is the one that dialogues and other modes stand on too, so the corner comes with the mode.
    SceneObject::Create("ProtoScreenMenu")->AddComponent<ProtoScreenMenu>();
    const std::string window = _config ? _config->WindowToLoad : std::string();
    if (window == DemoScreen)
        DemoFlow::Open();
    else if (window == ArenaScreen)
        ProtoArenaScreen::Open();
    else if (window == QuickStartScreen || window == AutomationScreen)
        ProtoPreBattleScreen::Open(nullptr);
    else if (!window.empty())
        base::LogError("No prototype screen is called {}", window);
}
