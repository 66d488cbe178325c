/*
 * Opens the campaign map behind the loading view: the map's sounds, effect prefabs and top bar
 * come first, then a map controller is added to the mode's own object and given the config.
 * Loading ends when that controller calls back. Unloading closes the popups and releases the sound
 * bank.
 */
#include "app/modes/campaign_mode.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/map/map_controller.h"
#include "ui/screens/hub/home/global_top_bar_controller.h"

namespace CM = ConstantsManager::CM;

namespace {

constexpr auto SoundBank = "map";

}  // namespace

REGISTER_TYPE(CampaignMode);

Routine CampaignMode::OnLoad()
{
    AudioManager::Instance()->LoadAudioBank(SoundBank);
    for (const char* effect : {CM::FX_GATE_UNLOCK_TEMPLATE, CM::FX_NODE_UNLOCK_TEMPLATE})
        UIManager::LoadPrefab(effect, false);
    GlobalTopBarController::OpenTopBar(CM::GLOBAL_TOP_BAR_TEMPLATE);

    // Shared, because a forced switch may end this routine before the map calls back.
    const auto ready = std::make_shared<bool>(false);
    AddComponent<CampaignMap::MapController>()->Open(ConfigAs<Config>(), [ready] { *ready = true; });
    co_await Until([&] { return *ready; });
}

Routine CampaignMode::OnUnload()
{
    CloseLayers({UILayer::POPUP});
    AudioManager::Instance()->UnloadAudioBank(SoundBank);
    co_await NextFrame();
}

Routine CampaignMode::FadeIn()
{
    if (ConfigAs<Config>()->UseFader)
        co_await UncoverScreen();
    else
        co_await NextFrame();
}

// Runs on a new mode before OnLoad, so the config has to be in Data from the start. Without the
// fader it still waits one frame.
Routine CampaignMode::FadeOut()
{
    if (ConfigAs<Config>()->UseFader)
        co_await CoverScreen();
    else
        co_await NextFrame();
}
