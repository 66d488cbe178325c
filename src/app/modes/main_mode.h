#pragma once

#include "app/modes/game_mode.h"
#include "app/modes/main_mode_config.h"
#include "presentation/camera/super_cam_listener.h"

class SimpleTreeController;
class SuperCamController;

namespace UI {
class GlobalTopBarController;
class HubContainerController;
class NewGachaController;
}

/// The hub, from which every other area is reached. It shows either the village with its buttons, or the gacha.
/// Its windows call it by name, so that they also work in the modes that do not answer.
class MainMode : public GameMode, public ISuperCamListener {
public:
    using Config = MainModeConfig;

    static void Describe(base::Type<MainMode>& type);

    Routine OnLoad() override;
    Routine OnUnload() override;
    void OnReady() override {}
    Routine FadeIn() override;
    Routine FadeOut() override;

    /// From the gacha, the camera first returns to the village.
    void OpenHUB();
    void OpenHubWindows(bool animate);
    void HubIntroComplete();

    /// Without `instant` the camera travels there first.
    void OpenGacha(bool instant);
    /// Leaves the gacha.
    void OnBackButton();

    void AnimateTopBarIn() { AnimateTopBar("GlobalTopBarIntro"); }
    void AnimateTopBarOut() { AnimateTopBar("GlobalTopBarOutro"); }

private:
    void TakeConfig();
    static Routine LoadHubScene(std::string level);
    void StartTutorial() const;
    Routine PlantTree(std::string level);
    void GreetPlayer();
    static void ReportArrival();
    void OpenRequestedWindow();
    void OpenContainer(bool animate);
    void ShowGachaWindow();
    void ReturnFromGacha();
    /// The action is dropped when another sequence, or the end of the mode, comes first.
    void MoveCamera(std::string_view sequence, std::function<void()> onArrival);
    void AnimateTopBar(const std::string& clip);

    Ptr<Config> _config;
    Ref<SuperCamController> _superCam;
    Ref<UI::HubContainerController> hub;
    Ref<UI::GlobalTopBarController> topBar;
    Ref<UI::NewGachaController> gachaHub;
    Ref<SimpleTreeController> simpleTree;
    bool inGacha = false;
};
