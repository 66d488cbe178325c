/*
 * Brings the hub's buttons in and out and keeps what they show up to date. `Init` fills in the
 * icon, the season and the locks and ends the intro through `OnIntroComplete`, with or without the
 * clip. From then on `previewWanted` lets a change of chat channel refresh the preview, until
 * `Leave` has played the outro and `HidePreviewChat` takes the wish back. The gacha event and the
 * chat's updates are heard only between `OnEnabled` and `OnDisabled`.
 */
#include "ui/screens/hub/home/hub_container_controller.h"

#include "app/setup.h"
#include "base/format.h"
#include "base/type.h"
#include "battle/flow/level_info_list.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/model/progress/campaigns.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/feature_data.h"
#include "client/services/chat/fizz_manager.h"
#include "core/animator_extension.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fx/listeners/fx_hub_listener.h"
#include "presentation/audio/audio_manager.h"
#include "progression/inventory_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/badges/notifications_manager.h"
#include "ui/screens/hub/home/destinations.h"
#include "ui/screens/hub/home/hub_button_controller.h"
#include "ui/screens/social/chat/fizz_preview_chat_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

// Empty entries in the list are skipped.
void SetAllActive(const List<Ref<SceneObject>>& objects, bool on)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->SetActive(on);
    }
}

// Without an active level the music is left as it is.
void PlayLevelMusic()
{
    if (const auto level = LevelInfoList::Instance()->ActiveLevel())
        AudioManager::Instance()->PlayMusic(level->defaultMusic, level->musicVolume);
}

// The level goes into the message for "GEM_CRAFT" but into the title for "PVP_EVENT" and
// "RAINBOW_ROAD", which also bring a popup of their own. A feature locked at level 12 thus passes
// 12 to just one of its two texts.
Alert::Config LockedAlert(std::string_view feature, int level)
{
    Alert::Config alert{.UILayer = UILayer::POPUP};
    if (feature == "GEM_CRAFT") {
        alert.Title = Localize("ID_7_3_1_LOCKED");
        alert.Message = Format(Localize("ID_GEMCRAFT_LOCKEDDESCRIPTION"), level);
    } else if (feature == "PVP_EVENT") {
        alert.PrefabName = CM::PVP_LOCKED_POPUP_TEMPLATE;
        alert.Title = Format(Localize("ID_17_0_2_PVPLOCKEDHEADER"), level);
        alert.Message = Localize("ID_17_0_2_PVPLOCKEDDESCRIPTION");
    } else if (feature == "RAINBOW_ROAD") {
        alert.PrefabName = CM::RAINBOW_ROAD_LOCKED_POPUP_TEMPLATE;
        alert.Title = Format(Localize("ID_23_0_2_RAINBOWLOCKED_HEADER"), level);
        alert.Message = Localize("ID_23_0_2_RAINBOWLOCKED_TEXT");
    }
    return alert;
}

}  // namespace

// Binds fields and methods to names, so a renamed member must keep its string or the users of that
// name must change too. `anim`, `previewChatController` and the entries of `FeatureLockButtons`
// are used without a null check and must be set; `GuildsButtonIcon`, `SeasonText` and
// `SeasonBanner` may be empty.
void HubContainerController::Describe(base::Type<HubContainerController>& type)
{
    using Hub = HubContainerController;
    type.Base<WindowController>()
        .Field("anim", &Hub::anim)
        .Field("HubOnlyButtons", &Hub::HubOnlyButtons)
        .Field("ChapterMapOnlyButtons", &Hub::ChapterMapOnlyButtons)
        .OptionalField("MoreGamesButton", &Hub::MoreGamesButton)
        .OptionalField("FizzChatButton", &Hub::FizzChatButton)
        .Field("FeatureLockButtons", &Hub::FeatureLockButtons)
        .OptionalField("GuildsButtonIcon", &Hub::GuildsButtonIcon)
        .OptionalField("SeasonText", &Hub::SeasonText)
        .OptionalField("SeasonBanner", &Hub::SeasonBanner)
        .Field("previewChatController", &Hub::previewChatController)
        .Method("HubIntroAnimCompleteEvent", &Hub::HubIntroAnimCompleteEvent)
        .Method("HubOutroAnimCompleteEvent", &Hub::HubOutroAnimCompleteEvent)
        .Method("FXFadeToLoading", &Hub::FXFadeToLoading)
        .Method("StartCampaign", &Hub::StartCampaign)
        .Method("OpenPVP", &Hub::OpenPVP)
        .Method("OpenRodevovErez", &Hub::OpenRodevovErez)
        .Method("StartGacha", &Hub::StartGacha)
        .Method("OpenGacha", &Hub::OpenGacha)
        .Method("OpenStore", &Hub::OpenStore)
        .Method("OpenPrismShop", &Hub::OpenPrismShop)
        .Method("OpenGemCrafting", &Hub::OpenGemCrafting)
        .Method("OpenMailbox", &Hub::OpenMailbox)
        .Method("OpenBookOfRecords", &Hub::OpenBookOfRecords)
        .Method("OpenQuests", &Hub::OpenQuests)
        .Method("OpenAbilities", &Hub::OpenAbilities)
        .Method("OpenHeroes", &Hub::OpenHeroes)
        .Method("OpenGuilds", &Hub::OpenGuilds)
        .Method("OpenFizzChat", &Hub::OpenFizzChat)
        .Method("OpenContestLeaderboard", &Hub::OpenContestLeaderboard)
        .Method("OpenMoreGames", &Hub::OpenMoreGames)
        .Method("GoToHub", &Hub::GoToHub);
}

void HubContainerController::OnCreated()
{
    WindowController::OnCreated();
    Object()->GetOrAddComponent<FXHubListener>();
}

// The chat is subscribed to before `CheckForGuild`, so that an update raised during that check is
// already heard.
void HubContainerController::OnEnabled()
{
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::EVENT_OPEN_GACHA, this, &HubContainerController::StartGacha);
    if (const Ref<FizzManager> chat = FizzManager::Instance()) {
        chat->PreviewChannelUpdated.Add(this, &HubContainerController::OnPreviewChannelUpdated);
        chat->CheckForGuild();
    }
}

// Takes back what `OnEnabled` registered, with the same handlers; otherwise a disabled hub would
// go on reacting to the events.
void HubContainerController::OnDisabled()
{
    GameEventsManager::Instance()->UnregisterListener(
        GameEventsConstants::EVENT_OPEN_GACHA, this, &HubContainerController::StartGacha);
    if (const Ref<FizzManager> chat = FizzManager::Instance())
        chat->PreviewChannelUpdated.Remove(this, &HubContainerController::OnPreviewChannelUpdated);
}

void HubContainerController::Init(bool animateIn)
{
    // `FlyOut` plays its effects on this object, so it has to be found before a flight starts.
    fxReference = SceneObject::Find("Gacha_Stage");
    PlayLevelMusic();
    ShowGuildIcon();
    // With the clip, `OnIntroComplete` runs when the clip ends, after the rest of `Init`. Without
    // it, it runs right here, before the season and the locks are set.
    if (animateIn)
        StartRoutine(AnimatorExtension::PlayWithCallback(anim, "HUBIntro", [this] { OnIntroComplete(); }));
    else
        OnIntroComplete();
    ShowSeason();
    if (Setup::FTEEnabled)
        LockFeatures();
    // Asking is what sets or clears the arena's badge.
    if (const Ref<InventoryManager> inventory = InventoryManager::Instance())
        inventory->GetPVPChestsConfig();
}

void HubContainerController::OnIntroComplete()
{
    Destinations::TellMode("HubIntroComplete");
    ShowPreviewChat();
}

// Needs the player's stat to be loaded. If no sprite is found for the guild's icon, the image
// keeps the one it has.
void HubContainerController::ShowGuildIcon()
{
    if (!GuildsButtonIcon)
        return;
    if (const auto icon = UIManager::LoadSprite(CM::GUILDS_ICONS_DIR + CurrentPlayer::Stat()->GuildIcon))
        GuildsButtonIcon->SetSprite(icon);
}

// Without a `SeasonText` the season counts as none, so the banner is hidden even while a season is
// running. A season that is not null therefore also means that the label is there.
void HubContainerController::ShowSeason()
{
    const Ptr<PVPSeasonInfo> season = SeasonText ? PVPSeasonInfo::Current : nullptr;
    if (SeasonBanner)
        SeasonBanner->SetActive(season != nullptr);
    if (season)
        SeasonText->SetText(Format(Localize("ID_17_SEASONS"), season->CurrentSeason));
}

// Only locks, never unlocks. With an unlock level of 10, a player at level 9 gets the lock with a
// 10 on it, while at level 10 the button is skipped and keeps the state it had.
void HubContainerController::LockFeatures()
{
    for (const Ref<HubButtonController>& button : FeatureLockButtons) {
        const int level = Tables()->FeatureUnlock->GetUnlockLevel(button->Name);
        if (CurrentPlayer::Level() >= level)
            continue;
        button->SetLocked(true, level, LockedAlert(button->Name, level));
        // Goes out once for each locked button, so a listener can hear it several times in one
        // pass, or not at all when everything is open.
        GameEventsManager::Instance()->BroadcastMessage("FTE_HUB_ON_LOAD");
    }
}

void HubContainerController::ToggleHubButtons(bool on)
{
    SetAllActive(HubOnlyButtons, on);
}

void HubContainerController::ToggleChapterMapButtons(bool on)
{
    SetAllActive(ChapterMapOnlyButtons, on);
}

// The callback is moved into the lambda because the outro ends long after this call has returned.
// It runs before the preview is hidden, and it may be empty, as it is for `FlyOut` and
// `GachaAnimation`.
void HubContainerController::Leave(Action callback)
{
    StartRoutine(AnimatorExtension::PlayWithCallback(anim, "HUBOutro", [this, callback = std::move(callback)] {
        if (callback)
            callback();
        HidePreviewChat();
    }));
}

// The wish is kept even if there is nothing to show yet; `OnPreviewChannelUpdated` then brings the
// preview later. The intro can lead here twice, through `OnIntroComplete` and
// `HubIntroAnimCompleteEvent`, and the second call just refreshes.
void HubContainerController::ShowPreviewChat()
{
    previewWanted = true;
    RefreshPreviewChat();
}

// Three outcomes: with the chat off, its notifications are removed and the preview is hidden; with
// no channel yet, the preview is only hidden; with a channel, it is shown and started on that
// channel again.
void HubContainerController::RefreshPreviewChat()
{
    if (!FizzManager::IsChatEnabled()) {
        NotificationsManager::Instance()->RemoveAllNotifications(NotificationType::FIZZ_CHAT);
        return previewChatController->Object()->SetActive(false);
    }
    const std::string channel = FizzManager::Instance()->PreviewChannelId();
    if (channel.empty())
        return previewChatController->Object()->SetActive(false);
    previewChatController->Object()->SetActive(true);
    previewChatController->Init(channel);
}

// The id passed in is ignored, since `RefreshPreviewChat` asks the manager for the current one.
// After the outro the update is dropped, or the preview would come back over a hub that has left.
void HubContainerController::OnPreviewChannelUpdated(const std::string&)
{
    if (previewWanted)
        RefreshPreviewChat();
}

// Taking back the wish matters as much as hiding the object: the next channel update would
// otherwise show it again.
void HubContainerController::HidePreviewChat()
{
    previewWanted = false;
    previewChatController->Object()->SetActive(false);
}

}  // namespace UI
