/*
 * Runs the options window, from filling its controls to saving what the player chose. `OnCreated`
 * puts the stored volumes and graphics level into the controls; `OnStarted` selects the account
 * panel. From then on `_mode` decides which panel shows, and `Refresh` redraws from it after a
 * change of panel, a sign-in or an account update. A volume goes into the shared settings and is
 * applied as soon as its slider moves, whereas the graphics level is read from its selector only
 * when the closing window is destroyed.
 */
#include "app/options/options_controller.h"

#include "app/login/authenticate_android.h"
#include "app/movies/movie_player.h"
#include "app/options/support_details.h"
#include "app/settings_manager.h"
#include "base/format.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localization_manager.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/progress/experience_data.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "platform/services/game_services.h"
#include "platform/services/social_network.h"
#include "platform/services/support.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/super_cam_manager.h"
#include "presentation/render/player_gfx_level.h"
#include "progression/character_manager.h"
#include "progression/products_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/arrow_list_selector_widget.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/windows/alert.h"
#include "ui/screens/hub/home/destinations.h"
#include "ui/screens/hub/store/store_controller.h"

namespace UI {
namespace {

namespace CM = ConstantsManager::CM;
namespace Keys = ConstantsManager::DataConstants;
using Volumes = QEL::Client::Model::Options;

constexpr int DefaultLevelCap = 100;

// The member pointer picks the volume to write, so one function serves three sliders:
// `&Volumes::sfxVol` changes the effects and leaves the other two alone. It writes into the shared
// options, not a copy, which is why `Save` has no need to read the sliders.
void SetVolume(float Volumes::* which, float volume)
{
    const Ref<SettingsManager> settings = SettingsManager::Instance();
    (*settings->Settings()->Options).*which = volume;
    settings->ApplyVolumes();
}

/// The movie player turns the cameras off by itself.
void SetGameHeldForMovie(bool held)
{
    // The two calls take opposite senses: while the game is held, the lens flare is off and the
    // mute is on.
    SuperCamManager::ToggleLensFlare(!held);
    AudioManager::Instance()->ToggleMute(held);
}

}  // namespace

void OptionsController::Describe(base::Type<OptionsController>& type)
{
    using Self = OptionsController;
    // The optional fields may be absent from a window's layout, and the code tests each of them
    // before use. The plain fields are used untested, so one that becomes optional needs a test
    // wherever it appears.
    type.Base<WindowController>()
        .Field("AccountPanel", &Self::accountPanel)
        .OptionalField("VipPanel", &Self::vipPanel)
        .Field("OptionsPanel", &Self::optionsPanel)
        .Field("AccountButton", &Self::accountButton)
        .OptionalField("VipButton", &Self::vipButton)
        .OptionalField("VipStatus", &Self::vipStatus)
        .OptionalField("VipStoreButton", &Self::vipStoreButton)
        .Field("OptionsButton", &Self::optionsButton)
        .Field("SignedInGroup", &Self::signedInGroup)
        .Field("SignedOutGroup", &Self::signedOutGroup)
        .Field("SignInButton", &Self::signInButton)
        .Field("MusicSlider", &Self::musicSlider)
        .Field("SfxSlider", &Self::sfxSlider)
        .Field("AmbienceSlider", &Self::ambienceSlider)
        .Field("GFXSelector", &Self::GFXSelector)
        .Field("UserName", &Self::userName)
        .Field("LevelText", &Self::levelText)
        .Field("ExperienceBar", &Self::experienceBar)
        .Field("HeroPortrait", &Self::heroPortrait)
        .OptionalField("Rating", &Self::Rating)
        .Field("VersionText", &Self::versionText)
        .Method("OnAccountClicked", &Self::OnAccountClicked)
        .Method("OnVipClicked", &Self::OnVipClicked)
        .Method("OnVipStoreClicked", &Self::OnVipStoreClicked)
        .Method("OnOptionsClicked", &Self::OnOptionsClicked)
        .Method("OnMusicVolumeChanged", &Self::OnMusicVolumeChanged)
        .Method("OnSfxVolumeChanged", &Self::OnSfxVolumeChanged)
        .Method("OnAmbienceVolumeChanged", &Self::OnAmbienceVolumeChanged)
        .Method("OnSignIn_Android", &Self::OnSignIn_Android)
        .Method("OnLogoutClicked", &Self::OnLogoutClicked)
        .Method("AskToLogOut", &Self::AskToLogOut)
        .Method("OnAcceptLogout", &Self::OnAcceptLogout)
        .Method("OnCancelLogout", &Self::OnCancelLogout)
        .Method("OpenTOS", &Self::OpenTOS)
        .Method("OpenPrivatePolicy", &Self::OpenPrivatePolicy)
        .Method("OpenForums", &Self::OpenForums)
        .Method("OnClickFacebook", &Self::OnClickFacebook)
        .Method("OnClickWiki", &Self::OnClickWiki)
        .Method("OnOpenGooglePlay", &Self::OnOpenGooglePlay)
        .Method("OpenAgeInfo", &Self::OpenAgeInfo)
        .Method("OpenFAQ", &Self::OpenFAQ)
        .Method("OpenContact", &Self::OpenContact)
        .Method("PlayIntroMovie", &Self::PlayIntroMovie);
}

void OptionsController::OnCreated()
{
    WindowController::OnCreated();
    platform::Support::SetUserIdentifier(ClientManager::Instance()->User()->Id + "_tolvi");

    // A copy, so the values read here stay as they were stored, even if setting a slider writes to
    // the shared options through its handler.
    const Volumes volumes = *SettingsManager::Instance()->Settings()->Options;
    musicSlider->SetValue(volumes.musicVol);
    sfxSlider->SetValue(volumes.sfxVol);
    ambienceSlider->SetValue(volumes.ambienceVol);
    ShowGraphicsLevels(GFXSelector);
    versionText->SetText(VersionLine(ClientManager::GetURI(), GamedataManager::Instance()->Hash));
}

void OptionsController::ShowGraphicsLevels(const Ref<ArrowListSelectorWidget>& selector)
{
    // The highest index, one less than the number of levels. With three levels it would be 2, and
    // the entries 0, 1 and 2 would take the texts ending in 2, 1 and 0.
    constexpr int Highest = PlayerGFXLevel::NumPlayerGFXLevelSettings - 1;
    List<std::string> names;
    // The texts count from the highest level down.
    for (int level = 0; level <= Highest; ++level)
        names.Add(Localize(Format("ID_18_1_GRAPHICS_{0}", Highest - level)));
    selector->Init(std::move(names));

    PlayerGFXLevel::Load();
    // The selector is stepped up to the stored level. The level is capped at the last entry,
    // because the index could not reach a higher one and the loop would not end: a stored 5 with a
    // highest index of 2 stops at 2.
    while (selector->GetCurrentIndex() < std::min(PlayerGFXLevel::CurrentPlayerGFXLevel(), Highest))
        selector->IncreaseSelection();
    selector->UpdateLabel();
}

void OptionsController::OnStarted()
{
    WindowController::OnStarted();
    if (Rating && LocalizationManager::Locale() == "kr")
        Rating->SetActive(true);
    SetMode(OptionsMode::ACCOUNT);
    // The account can change while the window is open. `Refresh` then updates the name and the
    // sign-in state, and keeps the panel that the player is on.
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::ACCOUNT_UPDATED, this, &OptionsController::Refresh);

    const Ptr<Character> hero = CharacterManager::Instance()->SelectedCharacter();
    // With no hero, or no icon for the hero, the portrait keeps the picture it already has.
    if (const auto icon = hero ? UIManager::LoadSprite(CM::CHARACTER_ICONS_DIR + ("icon_" + hero->ID)) : nullptr)
        heroPortrait->SetSprite(icon);
    ShowLevel();
}

void OptionsController::ShowLevel()
{
    const Ptr<UserStat> stat = ClientManager::Instance()->UserStat();
    const int level = stat->Level;
    levelText->SetText(std::to_string(level));

    const auto& levels = Tables()->PlayerExperience;
    const auto next = levels->FindByPK(level + 1);
    // Two things make the bar full: no row for the next level, or the level cap. At a cap of 100,
    // a player of level 100 sees the maximum text even if the table goes on to 101. The test for a
    // missing row also protects the use of `next` below.
    if (!next || level >= Tables()->Constants->GetIntConstant(Keys::GROWTH_LEVEL_CAP, DefaultLevelCap))
        return experienceBar->Set(1, Localize("ID_TOPBAR_MAX_LEVEL"));
    // The text sets the player's experience against the next level's requirement: 250 with 400
    // required reads "250/400".
    experienceBar->Set(levels->CompletedLevelPercentage(level, stat->XP), Format("{0}/{1}", stat->XP, next->XpReq));
}

void OptionsController::SetMode(OptionsMode m)
{
    _mode = m;
    Refresh();
}

// Depends only on `_mode` and the current account, so it can be called at any time after a change.
// The contents of the account and VIP panels are brought up to date only while they show, so
// switching to one must pass through here.
void OptionsController::Refresh()
{
    userName->SetText(ClientManager::Instance()->User()->Nickname);
    accountPanel->SetActive(_mode == OptionsMode::ACCOUNT);
    optionsPanel->SetActive(_mode == OptionsMode::OPTIONS);
    if (vipPanel)
        vipPanel->SetActive(_mode == OptionsMode::VIP);
    accountButton->SetState(_mode == OptionsMode::ACCOUNT ? ButtonState::GLOW : ButtonState::IDLE);
    optionsButton->SetState(_mode == OptionsMode::OPTIONS ? ButtonState::GLOW : ButtonState::IDLE);
    if (vipButton)
        vipButton->SetState(_mode == OptionsMode::VIP ? ButtonState::GLOW : ButtonState::IDLE);
    if (_mode == OptionsMode::ACCOUNT)
        ShowSignIn();
    else if (_mode == OptionsMode::VIP)
        ShowPatronage();
}

void OptionsController::ShowPatronage()
{
    const Ref<ProductsManager> products = ProductsManager::Instance();
    // Stays null when there is no products manager or it does not find the product. The player
    // then counts as no patron, and the store button is hidden, as there is nothing to sell.
    const Ptr<Product> tree = products ? products->GetProductById(Tables()->Constants->GetPaidTreeSub()) : nullptr;
    const bool isPatron = tree && tree->IsSubscriptionActive();
    if (vipStatus) {
        // An active subscription shows at least one day: with 0 whole days remaining, the text
        // still says 1.
        vipStatus->SetText(isPatron
                ? Format(Localize("ID_18_1_VIP_ACTIVE"), std::max(tree->SubscriptionDaysRemaining(), 1))
                : Localize("ID_18_1_VIP_NONE"));
    }
    if (vipStoreButton)
        vipStoreButton->SetActive(!isPatron && tree);
}

void OptionsController::OnVipStoreClicked()
{
    Close();
    // The hub can open the store over itself; from elsewhere the player must first be taken there.
    // Both ways lead to the same tab.
    if (Destinations::InHub())
        StoreController::Open(StoreFilter::Specials);
    else
        Destinations::GoToStore(StoreFilter::Specials);
}

void OptionsController::ShowSignIn()
{
    const bool isSignedIn = platform::GameServices::IsAuthenticated();
    signedInGroup->SetActive(isSignedIn);
    signedOutGroup->SetActive(!isSignedIn);
    // Also reached after a failed sign-in, since the answer calls `Refresh`; the button is then
    // idle again for another try.
    if (!isSignedIn)
        signInButton->SetState(ButtonState::IDLE);
}

void OptionsController::OnMusicVolumeChanged(float volume)
{
    SetVolume(&Volumes::musicVol, volume);
}

void OptionsController::OnSfxVolumeChanged(float volume)
{
    SetVolume(&Volumes::sfxVol, volume);
}

void OptionsController::OnAmbienceVolumeChanged(float volume)
{
    SetVolume(&Volumes::ambienceVol, volume);
}

// One handler for both directions: a player who is signed in is signed out, and anyone else starts
// to sign in. The signed-out mark is set or cleared to match the player's choice.
void OptionsController::OnSignIn_Android()
{
    const Ref<AuthenticationManager> signIn = AuthenticationManager::Instance();
    // A second press while an attempt is under way is ignored, so that two attempts do not
    // overlap.
    if (signIn->AuthState() == AuthenticationManager::AuthenticationState::AUTHENTICATING)
        return;
    if (platform::GameServices::IsAuthenticated()) {
        platform::GameServices::SignOut();
        AuthenticateAndroid::SetSignedOut(true);
        return Refresh();
    }
    AuthenticateAndroid::SetSignedOut(false);
    AuthenticateAndroid::postAuthTokenRequest = false;
    // The result itself is ignored, because `Refresh` asks the game services for the present
    // state. `WhileAlive` ties the answer to this window, which the player may close before it
    // arrives.
    signIn->Authenticate(WhileAlive(this, [this](bool) { Refresh(); }), true);
}

// Leaves only the social network, and does nothing if the player is not logged in there. The
// game's own session ends in `OnAcceptLogout`.
void OptionsController::OnLogoutClicked()
{
    if (platform::SocialNetwork::IsLoggedIn())
        platform::SocialNetwork::LogOut();
}

bool OptionsController::LogOutLeavesNoWayBack()
{
    // The title signs in again with the guest token, or with the game account; one who has signed out of that and
    // whose guest token went to it is given a new account, and only the game account leads back to the old one.
    return ClientManager::GetUserGuestAccessToken().empty() && AuthenticateAndroid::DidUserSignOut();
}

// Nothing is logged out until the player confirms. The actions and the button texts match by
// position, the first to log out and the second to stay, so they must be reordered together. The
// message is chosen when the alert opens, and warns a player who could not get back to the
// account.
void OptionsController::AskToLogOut()
{
    Alert::Show({
        .Title = Localize("ID_18_1_LOG_OUT_TITLE"),
        .Message = Localize(LogOutLeavesNoWayBack() ? "ID_18_1_LOG_OUT_NEW_TRAVELLER" : "ID_18_1_LOG_OUT_MESSAGE"),
        .WindowActions
        = {WhileAlive(this, [this] { OnAcceptLogout(); }), WhileAlive(this, [this] { OnCancelLogout(); })},
        .ButtonInfo = {Localize("ID_18_1_LOG_OUT"), Localize("ID_18_1_LOG_OUT_STAY")},
        .UILayer = UILayer::POPUP,
    });
}

void OptionsController::OnAcceptLogout()
{
    OnLogoutClicked();
    ClientManager::Instance()->Logout();
}

void OptionsController::PlayIntroMovie()
{
    SetGameHeldForMovie(true);
    // The callback captures nothing of this window, so it can restore the sound and the lens flare
    // even if the window is gone when the movie ends. It does so whether or not the movie was
    // skipped.
    MoviePlayer::Instance()->PlayMovie(MoviePlayer::IntroMovie, [](bool) { SetGameHeldForMovie(false); }, true);
}

void OptionsController::OnDestroyed()
{
    WindowController::OnDestroyed();
    // Saves only when the window was closed; if it is destroyed in another way, the graphics
    // choice is not stored.
    if (IsClosing())
        Save();
}

void OptionsController::Save()
{
    // A fatal error closes the window too, and another request would only fail in the same way.
    if (const auto client = ClientManager::Instance(); client && client->IsConnected())
        SettingsManager::Instance()->SaveOptions();
    // Outside the connection test, so the graphics level is kept even when the options cannot be
    // sent. It must be set before `Apply`, which takes no level of its own.
    PlayerGFXLevel::SetCurrentPlayerGFXLevel(GFXSelector->GetCurrentIndex());
    PlayerGFXLevel::Apply();
}

}  // namespace UI
