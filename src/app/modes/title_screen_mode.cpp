/*
 * Opens the login window as the screen of the mode and keeps hold of it in `titleScreen`.
 * `OnUnload` closes it and `Refresh` passes requests on to it, both after testing that it still
 * exists. If it does not, `Refresh` asks the mode manager for this same mode again, which opens a
 * new window.
 */
#include "app/modes/title_screen_mode.h"

#include "app/modes/game_mode_manager.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "platform/device/screen.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/window_controller.h"

void TitleScreenMode::Describe(base::Type<TitleScreenMode>& type)
{
    // Registered by name, so that callers can reach `Refresh` without knowing this type.
    type.Base<GameMode>().Method("Refresh", &TitleScreenMode::Refresh);
}

Routine TitleScreenMode::OnLoad()
{
    ITopBar::CloseCurrent();
    titleScreen = WindowsManager::Instance()->OpenWindow(ConstantsManager::CM::TITLE_SCREEN_TEMPLATE, UILayer::SCREEN);
    co_await NextFrame();
}

Routine TitleScreenMode::OnUnload()
{
    if (titleScreen)
        titleScreen->GetComponent<WindowController>()->Close();
    co_await Seconds(1);
    co_await NextFrame();
}

void TitleScreenMode::OnReady()
{
    platform::Screen::SetSleepTimeout(platform::Screen::NeverSleep);
}

void TitleScreenMode::Refresh()
{
    // A window that was swept away in this very frame is still there, but will never show the login.
    if (titleScreen && !titleScreen->IsDoomed())
        return titleScreen->GetComponent<WindowController>()->Refresh();
    GameModeManager::Instance()->SetMode(GameModeType::TitleScreenMode, nullptr, nullptr, true);
    WindowsManager::Instance()->ForceToggleLayers(true, UILayer::NONE);
}
