/*
 * Runs the quest list and the details of the selected entry. Display stores and orders the entries
 * and selects the first; the scroll view then pulls its cells through SetCell, and a click on a
 * cell comes back through ShowDetails. ShowDetails sets the selection that the action button works
 * on: OnPressGo claims a completed entry or switches to the game mode where it can be done. After
 * a successful claim the HUD controller is told, and it calls Display again with fresh entries.
 */
#include "ui/screens/campaign/quests/book_achievements_layout_controller.h"

#include "app/modes/book_mode_config.h"
#include "app/modes/campaign_mode_config.h"
#include "app/modes/game_mode_manager.h"
#include "app/modes/main_mode_config.h"
#include "app/modes/pvp_mode_config.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/consumables.h"
#include "client/data/localization/localize.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "ui/battle/rewards/level_up_popup_controller.h"
#include "ui/framework/badges/notifications_manager.h"
#include "ui/framework/effects/fx_ui_helper.h"
#include "ui/framework/effects/fx_ui_manager.h"
#include "ui/framework/effects/fx_ui_origin_controller.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/screens/campaign/quests/achievements_scroll_view_controller.h"
#include "ui/screens/campaign/quests/quest_cell_controller.h"
#include "ui/screens/campaign/quests/quests_hud_controller.h"
#include "ui/screens/hub/home/destinations.h"

namespace {

namespace CM = ConstantsManager::CM;

// Builds a config for the main mode that names the window to load there.
Ptr<MainModeConfig> HubWith(std::string window)
{
    const auto config = New<MainModeConfig>();
    config->WindowToLoad = std::move(window);
    return config;
}

/// Reloads the mode even when it is the book again.
void SwitchMode(const Ptr<BaseModeConfig>& config, GameModeType type)
{
    // This runs before SetMode, while the current mode is still in place.
    UI::Destinations::RememberWayBack(config);
    GameModeManager::Instance()->SetMode(type, config, {}, true);
}

void Travel(std::string_view sound, const Ptr<BaseModeConfig>& config, GameModeType mode)
{
    AudioManager::PlaySound(sound);
    SwitchMode(config, mode);
}

/// The server writes a condition's number either way.
int NumberOf(const base::Json& condition)
{
    // The text form is tried first: "3" and 3 both give 3. A condition that is neither gives -1.
    return base::ParseInt(condition.TextOr("")).value_or(condition.IntOr(-1));
}

}  // namespace

void BookAchievementsLayoutController::Describe(base::Type<BookAchievementsLayoutController>& type)
{
    using Self = BookAchievementsLayoutController;
    type.Base<BookLayoutBaseController>()
        .Field("ScrollView", &Self::ScrollView)
        .Field("TypeHeaders", &Self::TypeHeaders)
        .Field("Title", &Self::Title)
        .Field("Description", &Self::Description)
        .OptionalField("Progress", &Self::Progress)
        .OptionalField("Quote", &Self::Quote)
        .Field("RewardsScrollView", &Self::RewardsScrollView)
        .OptionalField("GoButton", &Self::GoButton)
        .OptionalField("ButtonLabel", &Self::ButtonLabel)
        .OptionalField("ButtonGoBackground", &Self::ButtonGoBackground)
        .OptionalField("ButtonClaimBackground", &Self::ButtonClaimBackground)
        .Field("DailyTimerWidget", &Self::DailyTimerWidget)
        .Field("FXOrigin", &Self::FXOrigin)
        .Field("HideWhenNoQuests", &Self::HideWhenNoQuests)
        .Field("ShowWhenNoQuests", &Self::ShowWhenNoQuests)
        .Method("OnPressGo", &Self::OnPressGo);
}

void BookAchievementsLayoutController::Init(const Ref<QuestsHudController>& hudController, std::string cellPath)
{
    _hudController = hudController;
    _cellPath = std::move(cellPath);
    // The delegate has to be in place before Display marks the view dirty, since the cells come
    // from this object.
    ScrollView->SetDelegate(this);
    // Nothing is selected yet, and OnPressGo dereferences the selection, so the button stays
    // disabled until ShowDetails decides its state.
    EnableAction(false);
}

void BookAchievementsLayoutController::Display(
    const List<Ptr<Achievement>>& dataList, std::string_view type, const Ptr<Quest>& quest)
{
    _quest = quest;
    SetTypeHeaders(type);
    // Story missions come without a quest and so have no expiry to count down to.
    DailyTimerWidget->Object()->SetActive(quest != nullptr);
    if (quest)
        DailyTimerWidget->Init(static_cast<double>(quest->ExpiresAt), {}, false);

    // The two object groups are opposites: exactly one of them is active, depending on whether
    // there are entries.
    for (const Ref<SceneObject>& object : HideWhenNoQuests)
        object->SetActive(!dataList.IsEmpty());
    for (const Ref<SceneObject>& object : ShowWhenNoQuests)
        object->SetActive(dataList.IsEmpty());
    // The code below selects _dataList[0], so an empty list has to stop here.
    if (dataList.IsEmpty())
        return;

    _dataList = dataList;
    // Completed entries move to the top and both halves keep their order: A open, B done, C open,
    // D done becomes B, D, A, C. B is then selected, so a reward waiting to be claimed is offered
    // first.
    std::stable_partition(_dataList.begin(), _dataList.end(), [](const auto& entry) { return entry->Completed; });
    ScrollView->SetDirty();
    ShowDetails(_dataList[0]);
}

void BookAchievementsLayoutController::SetTypeHeaders(std::string_view type)
{
    for (const Ref<engine::Text>& header : TypeHeaders)
        header->SetText(Localize(type));
}

void BookAchievementsLayoutController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // Cells are asked for by row, so the same cell may be filled again for another entry. Init
    // therefore rebinds it completely, and the glow is set anew from the current selection.
    const auto controller = cell->GetComponent<QuestCellController>();
    controller->Init(_dataList[index], this);
    controller->ToggleSelect(_dataList[index] == _selectedAchievement);
    // A reused cell is kept only once in the list that ShowDetails walks to move the glow.
    _cellControllers.AddUnique(controller);
}

void BookAchievementsLayoutController::ShowDetails(const Ptr<Achievement>& achievement)
{
    // Both the static row and the player's record are kept: GoToGoal and ShowAction read the row,
    // OnPressGo and Claim the record.
    _selected = achievement->GetAchievementData();
    _selectedAchievement = achievement;
    Title->SetText(Localize(_selected->Title));
    Description->SetText(Localize(_selected->Description));
    RewardsScrollView->Init(_selected->Rewards());
    ShowAction(achievement->Completed);
    // Each known cell is switched on or off, which clears the old glow and sets the new one in a
    // single pass. References that hold no cell are skipped.
    for (const Ref<QuestCellController>& cell : _cellControllers) {
        if (cell)
            cell->ToggleSelect(cell->Achievement() == achievement);
    }
}

void BookAchievementsLayoutController::ShowAction(bool completed)
{
    if (ButtonLabel)
        ButtonLabel->SetText(Localize(completed ? "ID_BUTTON_CLAIM" : "ID_BUTTON_GO"));
    // The backgrounds are swapped only if both exist, so a layout with just one keeps it as it is.
    if (ButtonGoBackground && ButtonClaimBackground) {
        ButtonGoBackground->SetActive(!completed);
        ButtonClaimBackground->SetActive(completed);
    }
    // A completed entry can be claimed whether or not it has a scene. An open one needs a scene to
    // go to, so without one the button is disabled.
    EnableAction(completed || !_selected->Scene.empty());
}

void BookAchievementsLayoutController::EnableAction(bool enabled)
{
    if (GoButton)
        GoButton->SetState(enabled ? ButtonState::IDLE : ButtonState::DISABLED);
}

void BookAchievementsLayoutController::OnPressGo()
{
    // An entry that is completed and already claimed matches neither branch, so a press does
    // nothing.
    if (!_selectedAchievement->Completed)
        GoToGoal();
    else if (!_selectedAchievement->Claimed)
        Claim(_selectedAchievement);
}

void BookAchievementsLayoutController::GoToGoal() const
{
    const std::string& scene = _selected->Scene;
    // Each scene name maps to a mode and its config. A name that is not in this chain does
    // nothing.
    if (scene == "NODE") {
        GoToNode();
    } else if (scene == "ABILITY_BOOK") {
        // This goal switches without a travel sound, so it calls SwitchMode directly instead of
        // Travel.
        SwitchMode(UI::Destinations::LoadoutConfig(), GameModeType::BookMode);
    } else if (scene == "GACHA_MODE") {
        const auto config = New<MainModeConfig>();
        config->OpenGacha = true;
        Travel("hub_gacha", config, GameModeType::MainMode);
    } else if (scene == "WORLD_MAP") {
        Travel("hub_campaign", New<CampaignModeConfig>(), GameModeType::CampaignMode);
    } else if (scene == "GEM_CRAFTING") {
        Travel("hub_gemcrafting", HubWith(CM::GEM_CRAFTING_TEMPLATE), GameModeType::MainMode);
    } else if (scene == "STORE_SCREEN") {
        const auto config = HubWith(CM::STORE_SCREEN_TEMPLATE);
        config->StoreFilter = UI::StoreFilter::Vault;
        Travel("hub_store", config, GameModeType::MainMode);
    } else if (scene == "PVP_MODE") {
        Travel("hub_pvp", New<PVPModeConfig>(), GameModeType::PVPMode);
    } else if (scene == "CHARACTER_SCREEN") {
        UI::Destinations::GoToHeroes();
    }
}

void BookAchievementsLayoutController::GoToNode() const
{
    // A missing or unreadable condition arrives here as -1 and goes into the lookup like any other
    // number.
    const int chapter = NumberOf(_selected->Conditions.Get("chapter"));
    const int difficulty = NumberOf(_selected->Conditions.Get("difficulty"));
    const auto node
        = Tables()->Campaign->GetCampaignData(chapter, difficulty, NumberOf(_selected->Conditions.Get("node")));
    // Without a matching node the player stays on this page.
    if (!node)
        return;
    const auto config = New<CampaignModeConfig>();
    // The node alone is not all the config carries: chapter and difficulty are passed along with
    // the same values used for the lookup.
    config->CampaignToOpen = node->ID;
    config->ChapterToLoad = chapter;
    config->DifficultyToLoad = difficulty;
    GameModeManager::Instance()->SetMode(GameModeType::CampaignMode, config);
}

void BookAchievementsLayoutController::Claim(const Ptr<Achievement>& entry)
{
    // Both calls come before the request is sent, so what they store predates the rewards.
    CharacterManager::Instance()->StoreCurrentCharacters();
    CharacterManager::Instance()->StoreOldTeamConfig();
    // The level is captured when the callback is built, not when the answer arrives, so PayOut can
    // compare it with the level after the rewards.
    ClientManager::Instance()->AchievementService()->ClaimAchievement(
        entry, BusyUntil(this, [this, entry, levelBefore = CurrentPlayer::Level()](Ptr<ResponseError> error) {
            // On an error nothing is paid out and Claimed stays as it was, so the entry can be
            // claimed again.
            if (error)
                return;
            // Payout and the Claimed mark come before the IsAlive check: the server has already
            // granted the claim, so they must not depend on the page still being open.
            PayOut(entry, levelBefore);
            entry->Claimed = true;
            if (!IsAlive() || !_hudController)
                return;
            // QuestClaimed redraws the list, and its new selection sets the button again, so
            // disabling it must come first. If the new list is empty, nothing is selected and the
            // button stays disabled.
            EnableAction(false);
            _hudController->QuestClaimed(entry);
        }));
}

void BookAchievementsLayoutController::PayOut(const Ptr<Achievement>& entry, int levelBefore) const
{
    // The entry does not say here which list it came from, so its ID is removed under all three
    // types.
    for (const auto type : {NotificationType::QUESTS, NotificationType::DAILY_QUESTS, NotificationType::STORY_QUESTS})
        NotificationsManager::Instance()->RemoveNotification(type, entry->ID);
    AudioManager::PlaySound("ui_fx_might_flash");

    const List<Ptr<IConsumable>> rewards = entry->GetAchievementData()->Rewards();
    for (const Ptr<IConsumable>& reward : rewards) {
        // A reward type without an effect of its own gets the generic one. Without an origin no
        // effect is played, but the rewards are still credited below.
        const UI::FXFlyingType type = UI::FXUIHelper::FlyingTypeOf(reward->ConsumableType());
        if (FXOrigin)
            FXUIManager::Instance()->PlayFlyingFX(
                type == UI::FXFlyingType::NONE ? UI::FXFlyingType::GENERIC : type, FXOrigin);
    }
    // The level must be read after this call, since the rewards may raise it.
    Consumables::UpdateClientWithDrops(rewards, "claim_achievement");
    // Going from level 4 to 6 in one claim opens a single popup, for level 6.
    if (CurrentPlayer::Level() > levelBefore)
        UI::LevelUpPopupController::OpenForTeam(CurrentPlayer::Level());
}
