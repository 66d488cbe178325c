/*
 * Fills the window after a wave and routes its buttons. Init picks the line to show and, after a
 * win, creates a row for each unlocked hero; the rows store the healed health, so a second Init
 * would add rows and could heal again. The buttons share the `_leaving` flag, so the first click
 * wins and later ones do nothing. Continue fades out and hands over to the callback, while the
 * others switch the game mode and close the window.
 */
#include "ui/screens/campaign/event/rodevov_erez_battle_results_controller.h"

#include "app/modes/book_mode_config.h"
#include "app/modes/event_campaign_mode_config.h"
#include "app/modes/game_mode_manager.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/tables/battle/battle_data.h"
#include "core/game_events_manager.h"
#include "progression/character_manager.h"
#include "ui/battle/results_config.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/event/rodevov_erez_battle_results_cell_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

// Gives the share of maximum health that the wave restores. Without campaign data or a battle it
// is 0, and the rows then show the health unchanged.
float HealthRestored(const ResultsConfig& results)
{
    const Ptr<BattleData> battle = results.CampaignData ? results.CampaignData->GetBattle() : nullptr;
    return battle ? battle->GetHealthRestored() : 0;
}

/// The hero who fought first, then the others in the order of the hero cache.
List<Ptr<Character>> HeroesInOrder()
{
    const Ref<CharacterManager> heroes = CharacterManager::Instance();
    const Ptr<Character> fought = heroes->SelectedCharacter();
    List<Ptr<Character>> order;
    if (fought)
        order.Add(fought);
    for (const Ptr<Character>& hero : heroes->Characters()) {
        // The ID is compared as well as the pointer, so the hero who fought is not listed again
        // through another object with the same ID, which would give a second row and a second
        // heal.
        if (hero != fought && !(fought && hero->ID == fought->ID))
            order.Add(hero);
    }
    return order;
}

}  // namespace

void RodevovErezBattleResultsController::Describe(base::Type<RodevovErezBattleResultsController>& type)
{
    using Self = RodevovErezBattleResultsController;
    type.Base<WindowController>()
        .OptionalField("CellContainer", &Self::CellContainer)
        .OptionalField("Story", &Self::Story)
        .OptionalField("PendingNote", &Self::PendingNote)
        .Method("OnClickContinue", &Self::OnClickContinue)
        .Method("OnClickAbilities", &Self::OnClickAbilities)
        .Method("OnClickUsePotion", &Self::OnClickUsePotion)
        .Method("OnClickSwitch", &Self::OnClickSwitch);
}

void RodevovErezBattleResultsController::Init(const Ptr<ResultsConfig>& resultsConfig, std::function<void()> onContinue)
{
    _onContinue = std::move(onContinue);
    const bool kept = resultsConfig && resultsConfig->Kept;
    if (PendingNote)
        PendingNote->SetActive(kept);
    if (Story)
        Story->SetActive(!kept);
    if (kept) {
        // Only a kept result can be counted later, so only then is a listener needed to swap the
        // note for the story.
        GameEventsManager::Instance()->RegisterListener(
            GameEventsConstants::KEPT_RESULT_COUNTED, this, &RodevovErezBattleResultsController::OnKeptResultCounted);
    }
    // A loss ends here: no rows are made, so no health is restored.
    if (!resultsConfig || !resultsConfig->Win || !CellContainer)
        return;

    const float restore = HealthRestored(*resultsConfig);
    for (const Ptr<Character>& hero : HeroesInOrder()) {
        if (!hero->Unlocked())
            continue;
        if (const auto row = UIManager::Create<RodevovErezBattleResultsCellController>(
                CM::RAINBOW_ROAD_RESULTS_WIN_CELL_TEMPLATE, CellContainer))
            row->Init(hero, restore);
    }
}

void RodevovErezBattleResultsController::OnKeptResultCounted()
{
    if (PendingNote)
        PendingNote->SetActive(false);
    if (Story)
        Story->SetActive(true);
}

// Sets the flag before the fade starts, so a second click cannot begin another one. The window
// closes first and `then` runs after it, behind the loading view.
void RodevovErezBattleResultsController::Leave(Action then)
{
    if (std::exchange(_leaving, true) || IsClosing())
        return;
    WindowsManager::Instance()->FadeOutToLoadingView(WhileAlive(this, [this, then] {
        Close();
        if (then)
            then();
    }));
}

void RodevovErezBattleResultsController::OnClickContinue()
{
    // Captures a copy of the callback, because it runs after Close() and so does not depend on a
    // member of the closing window.
    Leave([onContinue = _onContinue] {
        if (onContinue)
            onContinue();
    });
}

void RodevovErezBattleResultsController::OnClickAbilities()
{
    if (std::exchange(_leaving, true))
        return;
    const bool narrow = WindowsManager::Instance()->GetScreenRatio() == ScreenRatio::RATIO_4_3;
    const auto book = New<BookModeConfig>();
    book->HudPrefab = narrow ? CM::ABILITY_LOADOUT_TEMPLATE_4_3 : CM::ABILITY_LOADOUT_TEMPLATE;
    // Names the event campaign, with a fresh config, as the mode to go back to from the book.
    book->PrevModeType = GameModeType::EventCampaignMode;
    book->PrevModeData = New<EventCampaignModeConfig>();
    GameModeManager::Instance()->SetMode(GameModeType::BookMode, book, WhileAlive(this, [this] { Close(); }), true);
}

void RodevovErezBattleResultsController::OnClickUsePotion()
{
    ToEventScreen();
}

void RodevovErezBattleResultsController::OnClickSwitch()
{
    ToEventScreen();
}

void RodevovErezBattleResultsController::ToEventScreen()
{
    if (std::exchange(_leaving, true))
        return;
    GameModeManager::Instance()->SetMode(
        GameModeType::EventCampaignMode, New<EventCampaignModeConfig>(), WhileAlive(this, [this] { Close(); }), true);
}

}  // namespace UI
