/*
 * Connects the widgets of the battle's options window to the settings. Opening fills the sliders
 * from the current options; after that each slider handler writes its value back and applies the
 * volumes at once. The graphics level works differently: it is read from its selector and applied
 * only when the window is destroyed.
 */
#include "ui/battle/battle_options_controller.h"

#include "app/options/options_controller.h"
#include "app/recording/replay_kit_group_controller.h"
#include "app/recording/replay_manager.h"
#include "app/settings_manager.h"
#include "base/type.h"
#include "battle/flow/battle_manager.h"
#include "engine/ui/widgets/slider.h"
#include "presentation/render/player_gfx_level.h"
#include "ui/framework/widgets/buttons/arrow_list_selector_widget.h"

namespace UI {
namespace {

// The handlers write through this result, so it must remain a handle to the live options and not
// become a copy of them.
auto Volumes()
{
    return SettingsManager::Instance()->Settings()->Options;
}

}  // namespace

void BattleOptionsController::Describe(base::Type<BattleOptionsController>& type)
{
    using Options = BattleOptionsController;
    // Only ReplayKitGroup is registered as optional, which is why OnCreated tests it and uses the
    // other widgets directly.
    type.Base<WindowController>()
        .Field("SoundFXSlider", &Options::SoundFXSlider)
        .Field("MusicSlider", &Options::MusicSlider)
        .Field("AmbienceSlider", &Options::AmbienceSlider)
        .Field("GFXSelector", &Options::GFXSelector)
        .OptionalField("ReplayKitGroup", &Options::ReplayKitGroup)
        .Method("OnSfxVolumeChanged", &Options::OnSfxVolumeChanged)
        .Method("OnMusicVolumeChanged", &Options::OnMusicVolumeChanged)
        .Method("OnAmbientVolumeChanged", &Options::OnAmbientVolumeChanged)
        .Method("QuitBattle", &Options::QuitBattle)
        .Method("OnClickReplayKit", &Options::OnClickReplayKit);
}

void BattleOptionsController::OnCreated()
{
    WindowController::OnCreated();
    SoundFXSlider->SetValue(Volumes()->sfxVol);
    MusicSlider->SetValue(Volumes()->musicVol);
    AmbienceSlider->SetValue(Volumes()->ambienceVol);
    OptionsController::ShowGraphicsLevels(GFXSelector);
    if (ReplayKitGroup)
        ReplayKitGroup->Toggle(ReplayManager::IsReplaySystemAvailable());
}

void BattleOptionsController::OnDestroyed()
{
    WindowController::OnDestroyed();
    // The selector's index serves as the level itself, so its entries must stand in level order.
    // The level is set before Apply, which takes no argument.
    PlayerGFXLevel::SetCurrentPlayerGFXLevel(GFXSelector->GetCurrentIndex());
    PlayerGFXLevel::Apply();
}

void BattleOptionsController::OnSfxVolumeChanged()
{
    Volumes()->sfxVol = SoundFXSlider->Value();
    RefreshAudio();
}

void BattleOptionsController::OnMusicVolumeChanged()
{
    Volumes()->musicVol = MusicSlider->Value();
    RefreshAudio();
}

void BattleOptionsController::OnAmbientVolumeChanged()
{
    Volumes()->ambienceVol = AmbienceSlider->Value();
    RefreshAudio();
}

void BattleOptionsController::RefreshAudio()
{
    SettingsManager::Instance()->ApplyVolumes();
}

void BattleOptionsController::QuitBattle()
{
    // Without a running battle nothing happens, and the window stays open.
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (!battle)
        return;
    Close();
    battle->QuitBattle();
}

void BattleOptionsController::OnClickReplayKit()
{
    Close();
    ReplayManager::StartCaptureIntent();
}

}  // namespace UI
