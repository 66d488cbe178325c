#pragma once

#include "ui/framework/windows/window_controller.h"

class ReplayKitGroupController;

namespace engine {
class Slider;
}

namespace UI {

class ArrowListSelectorWidget;

/// The options during a battle, and the way out of it. The volumes are not saved from here.
class BattleOptionsController : public WindowController {
public:
    static void Describe(base::Type<BattleOptionsController>& type);

    void OnSfxVolumeChanged();
    void OnMusicVolumeChanged();
    void OnAmbientVolumeChanged();
    static void RefreshAudio();
    /// The battle asks the player first.
    void QuitBattle();
    void OnClickReplayKit();

    Ref<engine::Slider> SoundFXSlider;
    Ref<engine::Slider> MusicSlider;
    Ref<engine::Slider> AmbienceSlider;
    Ref<ArrowListSelectorWidget> GFXSelector;
    Ref<ReplayKitGroupController> ReplayKitGroup;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace UI
