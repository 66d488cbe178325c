/*
 * Fills the window that closes a campaign battle and leads the player on from it. Init keeps the
 * callbacks and the replay cost, and picks the note to show. A loss is then complete, while a win
 * goes through ShowWin, which plays the stars and then the experience with the buttons locked.
 * Only after that are _config and _drops set, which the navigation handlers and the scroll view
 * read. The animated steps wait on the one _waiting flag, so they have to run one after another.
 * Continue and replay end in Leave, whereas the other buttons switch the game mode.
 */
#include "ui/battle/popups/battle_results_popup_controller.h"

#include "app/modes/book_mode_config.h"
#include "app/modes/campaign_mode_config.h"
#include "app/modes/character_management_mode_config.h"
#include "app/rating/rate_my_app_util.h"
#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/all_tables.h"
#include "core/game_events_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "ui/battle/cards/ability_cell_controller.h"
#include "ui/battle/popups/i_store_popups.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"
#include "ui/battle/rewards/level_up_popup_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/widgets/progress/star_rating_widget_controller.h"
#include "ui/framework/widgets/text/rich_text_extension.h"
#include "ui/framework/windows/windows_manager.h"

namespace CM = ConstantsManager::CM;

namespace UI {
namespace {

// Decides both the template and the way a cell is filled, so GetCellPath and SetCell agree on each
// drop.
bool IsCard(const Ptr<IConsumable>& drop)
{
    return drop->ConsumableType() == Consumables::Types::Ability;
}

void ShowCard(const IConsumable& drop, const Ref<AbilityCellController>& cell)
{
    Ptr<Ability> card = CharacterManager::Instance()->GetAbilityFromCharacterById(drop.GetID());
    // Without an ability of that id from the CharacterManager, a bare one with just the id stands
    // in, so the cell has something to draw.
    if (!card) {
        card = New<Ability>();
        card->Id = drop.GetID();
    }
    cell->SetPreviewMode(true);
    cell->Init(card, drop.GetQuantity(), true);
}

// Builds the config that opens the campaign map at this battle's campaign, chapter and difficulty.
Ptr<BaseModeConfig> MapAt(const CampaignData& node)
{
    const auto map = New<CampaignModeConfig>();
    map->CampaignToOpen = node.ID;
    map->ChapterToLoad = node.Chapter;
    map->DifficultyToLoad = node.Difficulty;
    return map;
}

// Writes the way back into the given config and returns that same object, so a screen opened from
// here can lead back to the battle's node.
Ptr<BaseModeConfig> ReturningTo(const CampaignData& node, const Ptr<BaseModeConfig>& config)
{
    config->PrevModeType = GameModeType::CampaignMode;
    config->PrevModeData = MapAt(node);
    return config;
}

}  // namespace

void BattleResultsPopupController::Describe(base::Type<BattleResultsPopupController>& type)
{
    using Popup = BattleResultsPopupController;
    // Only the replay button and the button list are required. Everything else may be absent from
    // a template, which is why the code for both outcomes tests a part before using it.
    type.Base<WindowController>()
        .OptionalField("StarsController", &Popup::StarsController)
        .Field("ReplayButton", &Popup::ReplayButton)
        .OptionalField("ReplayButtonText", &Popup::ReplayButtonText)
        .OptionalField("PlayerXP", &Popup::PlayerXP)
        .OptionalField("PlayerLevel", &Popup::PlayerLevel)
        .OptionalField("PlayerBar", &Popup::PlayerBar)
        .OptionalField("CharacterIcon", &Popup::CharacterIcon)
        .OptionalField("CharacterXP", &Popup::CharacterXP)
        .OptionalField("CharacterLevel", &Popup::CharacterLevel)
        .OptionalField("CharacterBar", &Popup::CharacterBar)
        .OptionalField("ScrollView", &Popup::ScrollView)
        .OptionalField("Frame", &Popup::Frame)
        .OptionalField("Story", &Popup::Story)
        .OptionalField("PendingNote", &Popup::PendingNote)
        .Field("Buttons", &Popup::Buttons)
        .Method("OnClickContinue", &Popup::OnClickContinue)
        .Method("OnClickReplay", &Popup::OnClickReplay)
        .Method("OnClickAbilities", &Popup::OnClickAbilities)
        .Method("OnClickHeroes", &Popup::OnClickHeroes)
        .Method("OnClickSwitch", &Popup::OnClickSwitch);
}

void BattleResultsPopupController::OnCreated()
{
    WindowController::OnCreated();
    if (ScrollView)
        ScrollView->SetDelegate(this);
}

// Reads the cost that Init stores, so Init has to come first for the caption to show it. A cost of
// 6 gives the energy icon, then "6" and the retry text; zero, or the initial -1, gives the retry
// text alone.
void BattleResultsPopupController::OnStarted()
{
    WindowController::OnStarted();
    if (!ReplayButtonText)
        return;

    std::string caption = Localize("ID_BUTTON_RETRY");
    if (_energyForReplay > 0) {
        const std::string energy = Format(CM::INLINE_CURRENCY_TEXT, CM::INLINE_CURRENCY_ENERGY);
        caption = fmt::format("{}{} {}", energy, _energyForReplay, caption);
    }
    ReplayButtonText->SetText(caption);
}

void BattleResultsPopupController::Init(const Ptr<ResultsConfig>& config, Action onContinue, Action onReplay)
{
    _onContinue = std::move(onContinue);
    _onReplay = std::move(onReplay);
    _energyForReplay = config->CampaignData->EnergyRequired;
    if (PendingNote)
        PendingNote->SetActive(config->Kept);
    if (Story)
        Story->SetActive(!config->Kept);
    // A template with a note but no Story has to announce rewards that are already counted. The
    // note is switched on first because OnKeptResultCounted returns early while it is inactive.
    if (config->CountedSince && PendingNote && !Story) {
        PendingNote->SetActive(true);
        OnKeptResultCounted();
    }
    if (config->Kept) {
        GameEventsManager::Instance()->RegisterListener(
            GameEventsConstants::KEPT_RESULT_COUNTED, this, &BattleResultsPopupController::OnKeptResultCounted);
    }
    // A loss has nothing to count up, so its config is available to the buttons at once.
    if (!config->Win) {
        _config = config;
        return;
    }

    StartRoutine(ShowWin(config));
    // Only a boss fight won with the full star rating sets the flag.
    if (RateMyAppUtil::Enabled() && config->CampaignData->IsBossFight() && config->StarRating >= CM::MAX_STAR_RATING)
        RateMyAppUtil::Flag();
}

// Takes the pointer by value, so the coroutine holds its own reference to the config after Init
// has returned.
Routine BattleResultsPopupController::ShowWin(Ptr<ResultsConfig> config)
{
    SetButtons(false);
    AudioManager::PlaySound("battle_starpanel");
    ShowOldStanding(*config);
    co_await ShowStars(config->StarRating);
    co_await ShowExperience({config->OldUserLevel, config->OldUserXP});

    SetButtons(true);
    // Comes after the unlocking, which would otherwise set the button back to idle if it is also
    // in Buttons.
    if (config->CampaignData->Chapter == CM::FTE_BATTLE_CHAPTER)
        ReplayButton->SetState(ButtonState::DISABLED);
    _config = config;
    // Without a server result the list stays empty and the scroll view gets no cells.
    if (config->Result)
        _drops = config->Result->Drops();
    // Marked only once _drops is filled, since CellCount has answered zero until now.
    ScrollView->SetDirty();
}

void BattleResultsPopupController::SetButtons(bool enabled)
{
    for (const Ref<ButtonBaseController>& button : Buttons)
        button->SetState(enabled ? ButtonState::IDLE : ButtonState::DISABLED);
}

// Puts both rows at their values from before the battle, which gives the player's bar its starting
// point. The XP texts stay blank: CountUp writes the player's later, and the hero's row is not
// animated here. OldCharacter must be set for a win.
void BattleResultsPopupController::ShowOldStanding(const ResultsConfig& config)
{
    PlayerLevel->SetText(std::to_string(config.OldUserLevel));
    PlayerXP->SetText("");
    PlayerBar->Set(Tables()->PlayerExperience->CompletedLevelPercentage(config.OldUserLevel, config.OldUserXP));

    const Character& hero = *config.OldCharacter;
    CharacterLevel->SetText(std::to_string(hero.Level));
    CharacterXP->SetText("");
    CharacterBar->Set(Tables()->CharacterExperience->CompletedLevelPercentage(hero.Level, hero.XP));
    CharacterIcon->SetSprite(UIManager::LoadSprite(fmt::format("{}{}_happy", CM::DIALOG_PORTRAITS_DIR, hero.ID), true));
}

Routine BattleResultsPopupController::ShowStars(int count)
{
    // Raised before the call, because a callback that fired at once would otherwise have its reset
    // overwritten, and the wait would never end.
    _waiting = true;
    StarsController->SetStarRating(count, [this] { _waiting = false; });
    co_await While([this] { return _waiting; });
}

// Plays the step from the old standing to the current one. If level 4 needs 100 XP, going from 80
// there to 20 at level 5 counts 80 to 100, empties the bar, shows 5 and counts 0 to 20. A gain of
// several levels still plays just these two stretches, with the levels between left out.
Routine BattleResultsPopupController::ShowExperience(TeamXp before)
{
    const TeamXp now = TeamXp::Current();
    // At the cap there is no next level to count towards, so a label replaces the numbers.
    if (now.IsAtCap()) {
        PlayerXP->SetLabel("ID_GLOBAL_MAX_LEVEL");
        co_return;
    }
    if (before.Level >= now.Level) {
        co_await CountUp(before.Xp, now);
        co_return;
    }

    co_await CountUp(before.Xp, {before.Level, before.Required()});
    // CountUp never shrinks the bar, so without this reset it would stay full through the second
    // stretch.
    PlayerBar->Set(0);
    PlayerLevel->SetText(std::to_string(now.Level));
    co_await CountUp(0, now);

    LevelUpPopupController::OpenForTeam(now.Level);
    // The level-up popup leads on to the heroes' gains; this one comes back when both have gone.
    if (Frame)
        Frame->SetActive(false);
    co_await Until([this] { return TopMostWindow(); });
    if (Frame)
        Frame->SetActive(true);
}

// Runs the text and the bar together over the bar's own duration, and finishes when the bar
// reports back. The starting label pairs fromXP with the target's level, so both ends show the
// same requirement.
Routine BattleResultsPopupController::CountUp(int fromXP, TeamXp to)
{
    PlayerXP->SetText(TeamXp{to.Level, fromXP}.Label());
    RichTextExtension::Animate(PlayerXP, to.Label(), PlayerBar->AnimConstantTime);

    // A bar that is asked to grow backwards never calls back, and the buttons would stay locked.
    _waiting = true;
    // With the bar at 0.6 and a target of 0.5, it is asked for 0.6 and so stays where it is.
    PlayerBar->Grow(std::max(to.Fill(), PlayerBar->Fraction()), [this] { _waiting = false; });
    co_await While([this] { return _waiting; });

    // The text is stopped and set outright, so it ends on the exact label however far its
    // animation has come.
    RichTextExtension::StopAnimation(PlayerXP);
    PlayerXP->SetText(to.Label());
}

int BattleResultsPopupController::CellCount()
{
    return _drops.Count();
}

std::string BattleResultsPopupController::GetCellPath(int index)
{
    return IsCard(_drops[index]) ? CM::ABILITY_CELL_WIDGET_TEMPLATE : CM::ITEM_CELL_WIDGET_TEMPLATE;
}

// Expects a cell made from the template that GetCellPath named for this index, as the component
// fetched depends on it.
void BattleResultsPopupController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const Ptr<IConsumable>& drop = _drops[index];
    if (IsCard(drop))
        return ShowCard(*drop, cell->GetComponent<AbilityCellController>());

    if (const Ref<SceneObject> owned = cell->Object()->FindDescendant("InventoryGroup"))
        owned->SetActive(false);
    cell->GetComponent<ItemCellWidgetController>()->Init(drop, ItemCellWidgetController::OwnQuantity, true, true);
}

// Can be called again without harm: in a defeat the first call hides the note, so the next one
// returns here, and in a win the same text is set once more.
void BattleResultsPopupController::OnKeptResultCounted()
{
    if (!PendingNote || !PendingNote->IsActiveSelf())
        return;
    // A defeat's own line comes back; a win's says that its rewards, which the alert has listed, have come.
    if (Story) {
        PendingNote->SetActive(false);
        Story->SetActive(true);
    } else if (const Ref<engine::Text> text = PendingNote->GetComponent<engine::Text>()) {
        text->SetText(Localize("ID_1_REWARDS_COUNTED"));
    }
}

void BattleResultsPopupController::OnClickContinue()
{
    Leave(_onContinue);
}

void BattleResultsPopupController::OnClickReplay()
{
    // Having exactly the cost is enough: with 6 energy left a cost of 6 replays, while 5 left
    // opens the offer and keeps this window up.
    if (CurrentPlayer::Stat()->PVE().EnergyLeft() >= _energyForReplay)
        Leave(_onReplay);
    else if (const auto upsell
        = WindowsManager::Open<IEnergyUpsellPopup>(CM::UPSELL_ENERGY_POPUP_TEMPLATE, UILayer::POPUP))
        upsell->Init();
}

// Takes the callback by value, so it does not depend on the member once the window is closing.
// Close comes before the outcome, so the window is already on its way out when the next step
// begins.
void BattleResultsPopupController::Leave(Action outcome)
{
    // A second tap during the outro would pay for a second retry.
    if (IsClosing())
        return;
    Close();
    outcome();
}

void BattleResultsPopupController::OnClickAbilities()
{
    // Every ratio other than 16:9 gets the 4:3 layout.
    const bool wide = WindowsManager::Instance()->GetScreenRatio() == ScreenRatio::RATIO_16_9;
    const auto book = New<BookModeConfig>();
    book->HudPrefab = wide ? CM::ABILITY_LOADOUT_TEMPLATE : CM::ABILITY_LOADOUT_TEMPLATE_4_3;
    // Needs _config, which after a win is set only when the count-up has ended.
    GameModeManager::Instance()->SetModeFrom(this, GameModeType::BookMode, ReturningTo(*_config->CampaignData, book));
}

void BattleResultsPopupController::OnClickHeroes()
{
    GameModeManager::Instance()->SetModeFrom(this, GameModeType::CharacterManagementMode,
        ReturningTo(*_config->CampaignData, New<CharacterManagementModeConfig>()));
}

// Goes straight to the map, so unlike the two handlers above it records no previous mode.
void BattleResultsPopupController::OnClickSwitch()
{
    GameModeManager::Instance()->SetModeFrom(this, GameModeType::CampaignMode, MapAt(*_config->CampaignData));
}

}  // namespace UI
