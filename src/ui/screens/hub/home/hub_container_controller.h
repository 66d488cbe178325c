#pragma once

#include "ui/framework/windows/window_controller.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}

namespace UI {

class FizzPreviewChatController;
class HubButtonController;

/// The hub's buttons, one for each destination. It opens with the top bar, so it also lies over the maps, where
/// `Init` is never called and the buttons that belong to the village are hidden.
class HubContainerController : public WindowController {
public:
    /// Where a flight of the camera leads.
    enum class flyMode { CAMPAIGN, PVP, RAINBOW_ROAD };

    static void Describe(base::Type<HubContainerController>& type);
    static void ShowChatDisabledMessage();

    /// The mode hears "HubIntroComplete" when the buttons are in place.
    void Init(bool animateIn);
    void ToggleHubButtons(bool on);
    void ToggleChapterMapButtons(bool on);
    /// Calls back when the buttons have left.
    void Leave(Action callback = {});

    void ShowPreviewChat();
    void HidePreviewChat();
    void HubIntroAnimCompleteEvent() { ShowPreviewChat(); }
    void HubOutroAnimCompleteEvent() { HidePreviewChat(); }

    // These fly the camera off, until the flight's effect calls `FXFadeToLoading`.
    void StartCampaign();
    void OpenPVP();
    void OpenRodevovErez();
    void FXFadeToLoading();

    /// Reaches the gacha from anywhere, whereas `OpenGacha` does nothing inside the hub.
    void StartGacha();
    void GachaAnimation();
    void OpenGacha();

    void OpenStore();
    void OpenPrismShop();
    void OpenGemCrafting();
    void OpenMailbox();
    void OpenBookOfRecords();
    void OpenQuests() { OpenBookOfRecords(); }
    void OpenAbilities();
    void OpenHeroes();
    void OpenGuilds();
    void OpenFizzChat();
    void OpenContestLeaderboard();
    void OpenMoreGames();
    void GoToHub();

    /// Has the clips "HUBIntro" and "HUBOutro".
    Ref<engine::ClipPlayer> anim;
    List<Ref<SceneObject>> HubOnlyButtons;
    List<Ref<SceneObject>> ChapterMapOnlyButtons;
    Ref<SceneObject> MoreGamesButton;
    Ref<SceneObject> FizzChatButton;
    List<Ref<HubButtonController>> FeatureLockButtons;
    Ref<engine::Image> GuildsButtonIcon;
    Ref<engine::Text> SeasonText;
    Ref<SceneObject> SeasonBanner;
    Ref<FizzPreviewChatController> previewChatController;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnIntroComplete();
    /// Shows the chat preview when the chat allows it and a room for it is known; hides it otherwise.
    void RefreshPreviewChat();
    void OnPreviewChannelUpdated(const std::string& channelId);
    void ShowGuildIcon();
    void ShowSeason();
    void LockFeatures();
    void FlyOut(flyMode mode, std::string_view effectId);

    /// What the flights' effects play on.
    Ref<SceneObject> fxReference;
    flyMode currentFlyMode = flyMode::CAMPAIGN;
    /// Between the intro and the outro; a chat that connects in that time still brings its preview.
    bool previewWanted = false;
};

}  // namespace UI

using UI::HubContainerController;
