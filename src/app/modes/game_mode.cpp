/*
 * Gives the modes their shared steps as awaitable routines: a callback from the window or asset
 * manager sets a shared flag, and the routine waits for it.
 */
#include "app/modes/game_mode.h"

#include "core/asset_manager.h"
#include "ui/framework/windows/windows_manager.h"

void GameMode::CloseLayers(std::initializer_list<UILayer> layers)
{
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    for (const UILayer layer : layers)
        windows->CloseAllWindows(layer);
    windows->RefreshDimmer();
}

Routine GameMode::CoverScreen()
{
    // Shared, because a forced switch may end this routine before the fade calls back.
    const auto covered = std::make_shared<bool>(false);
    WindowsManager::Instance()->FadeOutToLoadingView([covered] { *covered = true; });
    co_await Until([&] { return *covered; });
}

Routine GameMode::UncoverScreen()
{
    const auto uncovered = std::make_shared<bool>(false);
    WindowsManager::Instance()->FadeInFromLoadingView([uncovered] { *uncovered = true; });
    co_await Until([&] { return *uncovered; });
}

// The name is taken by value so that the routine holds its own copy, whatever becomes of the
// caller's string.
Routine GameMode::LoadScene(std::string sceneName)
{
    // An empty make_shared<bool>() starts out false.
    const auto loaded = std::make_shared<bool>();
    AssetManager::Instance()->LoadScene(std::move(sceneName), [loaded] { *loaded = true; });
    while (!*loaded)
        co_await NextFrame();
}
