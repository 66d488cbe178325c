#pragma once

#include "ui/framework/windows/window_controller.h"

namespace engine {
class Image;
class Slider;
class Text;
}

namespace UI {

class ArrowListSelectorWidget;
class ButtonBaseController;
class ProgressBarWidgetController;

/// The player's account, the volumes, the graphics level and the game's links. Closing it saves what was changed.
class OptionsController : public WindowController {
public:
    enum class OptionsMode { ACCOUNT, VIP, OPTIONS };

    static void Describe(base::Type<OptionsController>& type);
    /// Fills a selector with the graphics levels, lowest first, and steps it to the player's.
    static void ShowGraphicsLevels(const Ref<ArrowListSelectorWidget>& selector);

    void Refresh() override;
    void SetMode(OptionsMode m);
    void OnAccountClicked() { SetMode(OptionsMode::ACCOUNT); }
    void OnVipClicked() { SetMode(OptionsMode::VIP); }
    void OnOptionsClicked() { SetMode(OptionsMode::OPTIONS); }
    /// From the VIP tab: the store, on the tab with the emerald tree's patronage.
    void OnVipStoreClicked();

    void OnMusicVolumeChanged(float volume);
    void OnSfxVolumeChanged(float volume);
    void OnAmbienceVolumeChanged(float volume);

    /// Signs in to the platform's game services, or out of them.
    void OnSignIn_Android();
    /// Only of the social network.
    void OnLogoutClicked();
    /// The log-out button's question, whose answers are the two below.
    void AskToLogOut();
    /// Whether the login after a log-out would make the player a new traveller.
    static bool LogOutLeavesNoWayBack();
    /// Of the social network and of the game: the title screen signs in anew.
    void OnAcceptLogout();
    void OnCancelLogout() {}

    void OpenTOS();
    void OpenPrivatePolicy();
    void OpenForums();
    void OnClickFacebook();
    void OnClickWiki();
    void OnOpenGooglePlay();
    void OpenAgeInfo();
    void OpenFAQ();
    void OpenContact();
    void PlayIntroMovie();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ShowLevel();
    void ShowSignIn();
    void ShowPatronage();
    void Save();

    Ref<SceneObject> accountPanel;
    Ref<SceneObject> vipPanel;
    Ref<SceneObject> optionsPanel;
    Ref<ButtonBaseController> accountButton;
    Ref<ButtonBaseController> vipButton;
    Ref<ButtonBaseController> optionsButton;
    Ref<engine::Text> vipStatus;
    Ref<SceneObject> vipStoreButton;
    Ref<SceneObject> signedInGroup;
    Ref<SceneObject> signedOutGroup;
    Ref<ButtonBaseController> signInButton;
    Ref<engine::Slider> musicSlider;
    Ref<engine::Slider> sfxSlider;
    Ref<engine::Slider> ambienceSlider;
    Ref<ArrowListSelectorWidget> GFXSelector;
    Ref<engine::Text> userName;
    Ref<engine::Text> levelText;
    Ref<ProgressBarWidgetController> experienceBar;
    Ref<engine::Image> heroPortrait;
    Ref<SceneObject> Rating;
    Ref<engine::Text> versionText;

    OptionsMode _mode = OptionsMode::ACCOUNT;
};

}  // namespace UI
