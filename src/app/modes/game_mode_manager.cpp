/*
 * Replaces one mode with another while the loading view covers the screen. A request first fades
 * out, then checks whether it may go on, and then runs a routine that unloads and destroys the old
 * mode, creates the new one from its template, and awaits its load and fade in. The busy flag
 * spans that routine, and a request given up early clears it and uncovers the screen.
 */
#include "app/modes/game_mode_manager.h"

#include "app/modes/game_mode.h"
#include "base/keep.h"
#include "base/log.h"
#include "base/numbers.h"
#include "client/telemetry_manager.h"
#include "engine/assets/content.h"
#include "engine/assets/instantiate.h"
#include "fx/core/fx_manager.h"
#include "platform/device/screen.h"
#include "presentation/render/render_manager.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"

using platform::Screen;

void GameModeManager::SetMode(GameModeType gt, Ptr<base::Object> data, std::function<void()> onFadedOut, bool forceLoad)
{
    // CurrentModeType changes only after the fade, so a second request made during the fade passes
    // this test and meets the busy check in StartSetMode instead.
    if (!forceLoad && gt == CurrentModeType)
        return;
    // Taken before the fade, so the reported duration includes it.
    _startTimestamp = engine::Time::Fixed();
    WindowsManager::Instance()->FadeOutToLoadingView(WhileAlive(this, [=, this] {
        if (onFadedOut)
            onFadedOut();
        StartSetMode(gt, data, forceLoad);
    }));
}

void GameModeManager::SetModeFrom(
    const Ref<QEL::Stavik::UI::WindowController>& window, GameModeType gt, Ptr<base::Object> data)
{
    // The window may already be gone by the time the screen is covered.
    const auto close = [window] {
        if (window)
            window->Close();
    };
    SetMode(gt, std::move(data), close, true);
}

void GameModeManager::StartSetMode(GameModeType gt, Ptr<base::Object> data, bool forceLoad)
{
    if (isBusy && !forceLoad)
        return;
    // A forced switch can cut the running one off at any of its waits. The mode left in
    // currentGameMode may then be half loaded, and its FadeOut and OnUnload still run, so they
    // must cope with members that OnLoad never set.
    StopAllRoutines();
    isBusy = true;

    const Ref<SceneObject> modeTemplate = engine::Content::Template("GameMode/" + EnumName(gt));
    if (!modeTemplate) {
        base::LogError("The game mode {} has no template", EnumName(gt));
        return GiveUpSwitch();
    }
    CurrentModeData = data;
    CurrentModeType = gt;
    // Reached without force when an earlier request for the same mode finished during this one's
    // fade. The live mode stays, and the screen is uncovered again.
    if (!forceLoad && currentGameMode && currentGameMode->Name() == modeTemplate->Name())
        return GiveUpSwitch();
    StartRoutine(Switch(modeTemplate, data));
}

Routine GameModeManager::Switch(Ref<SceneObject> modeTemplate, Ptr<base::Object> data)
{
    Screen::SetSleepTimeout(Screen::NeverSleep);
    if (const Ref<GameMode> oldMode = currentGameMode ? currentGameMode->GetComponent<GameMode>() : nullptr) {
        co_await oldMode->FadeOut();
        co_await oldMode->OnUnload();
        Destroy(currentGameMode);
    }

    const Ref<GameMode> mode = CreateMode(modeTemplate, data);
    // The new mode has only its Data here, so FadeOut must not depend on OnLoad.
    co_await mode->FadeOut();
    if (const auto effects = FXManager::Instance())
        effects->ClearCachedEvents();
    // By the next frame the old mode is gone, and has let go of its assets.
    co_await NextFrame();
    engine::Content::UnloadUnused();

    co_await mode->OnLoad();
    RenderManager::SetupAnyCameraFromServerProfile(true);
    RenderManager::SetupSceneFromServerProfile();
    co_await mode->FadeIn();

    ReportSwitch();
    Screen::SetSleepTimeout(Screen::SystemSleepSetting);
    // IsBusy() is still true while OnReady runs.
    mode->OnReady();
    isBusy = false;
}

Ref<GameMode> GameModeManager::CreateMode(const Ref<SceneObject>& modeTemplate, Ptr<base::Object> data)
{
    currentGameMode = Instantiate(modeTemplate);
    // The copy takes the template's exact name, which StartSetMode compares and ReportSwitch
    // sends.
    currentGameMode->SetName(modeTemplate->Name());
    // The mode's own OnLoad replaces the scene, and the mode has to outlive that.
    currentGameMode->KeepAcrossScenes();
    const Ref<GameMode> mode = currentGameMode->GetComponent<GameMode>();
    mode->Data = std::move(data);
    return mode;
}

void GameModeManager::GiveUpSwitch()
{
    isBusy = false;
    WindowsManager::Instance()->FadeInFromLoadingView();
}

void GameModeManager::ReportSwitch() const
{
    // A mode's object and its class have the same name.
    TelemetryManager::Send({
        .eventType = "modeswitch",
        .str_1 = fmt::format("{0} ({0})", currentGameMode->Name()),
        .num_1 = base::ToInt(engine::Time::Fixed() - _startTimestamp),
    });
}
