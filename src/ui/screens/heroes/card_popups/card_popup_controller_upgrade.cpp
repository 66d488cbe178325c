/*
 * Shows whether the card can be upgraded and runs the upgrade from click to celebration. A click
 * passes through PayFor, which opens an upsell if essence is short, and then through Upgrade,
 * which blocks input and sends the request. On success, UpgradeCallback starts the transition,
 * StartCardUpgrade animates the card, and OnCardUpdated redraws the popup. The steps share
 * _upgrading, _leveledUp and _blocksInput. Input stays blocked along the whole successful path and
 * is released in OnCardUpdated, or in CelebrateTeamLevel if the team gained a level.
 */
#include "ui/screens/heroes/card_popups/card_popup_controller.h"

#include "app/analytics/analytics_manager.h"
#include "base/format.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "core/animator_extension.h"
#include "core/game_events_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "progression/currency_text.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/battle/rewards/level_up_popup_controller.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/effects/fx_ui_manager.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/card_popups/card_popup_buttons_controller.h"
#include "ui/screens/hub/store/upsell_popup_controller.h"

namespace UI {
namespace {

std::string InEssence(int cost)
{
    return CurrencyText::Spaced(Consumables::Types::SoftCurrency, static_cast<float>(cost));
}

}  // namespace

void CardPopupController::UpdatePopup()
{
    ShowEssence();
    if (_cardData->IsUnlocked()) {
        ShowUpgradeButtons();
    } else {
        _lastState = ButtonState::DISABLED;
        UpgradeButton->SetState(_lastState);
        UpgradeButtonText->SetText(Localize("ID_BUTTON_UPGRADE"));
        BottomButtonsController->Object()->SetActive(false);
    }
    ShowWarning();
}

void CardPopupController::ShowUpgradeButtons()
{
    // Must run first: it sets the target level and total cost that the multiple upgrade button
    // shows.
    CalculateMaxLevelUpgrade();
    const bool upgradeable = _cardController->IsCardUpgradeable();
    const bool several = upgradeable && CanUpgradeMultiple();
    // One of the two button sets is shown, the other hidden. This has to precede
    // RefreshUpgradeButtonState, which ignores a button that is not active.
    BottomButtonsController->Object()->SetActive(several);
    UpgradeButton->Object()->SetActive(!several);
    if (several) {
        const std::string upgrade = Localize("ID_BUTTON_UPGRADE");
        // The count is the number of levels gained: a card at level 3 that can reach 5 shows "x2",
        // with the cost of both levels added up.
        BottomButtonsController->ShowMultiUpgrade(
            {Format("{0} x{1}", upgrade, _maxLevelUpgradeable - _cardData->Level()), InEssence(_maxLevelUpgradeCost)},
            {upgrade, InEssence(NextLevelCost())});
        return;
    }
    SetUpgradeButtonText(NextLevelCost());
    _lastState = upgradeable ? ButtonState::IDLE : ButtonState::DISABLED;
    RefreshUpgradeButtonState();
}

// Applies _lastState to the button if it is on screen. A hidden button is skipped, but _lastState
// keeps the wanted value for a later call.
void CardPopupController::RefreshUpgradeButtonState()
{
    if (!UpgradeButton->Object()->IsActiveInHierarchy())
        return;
    // Passing through IDLE means the wanted state is entered from IDLE, whatever state the button
    // was left in.
    UpgradeButton->SetState(ButtonState::IDLE);
    UpgradeButton->SetState(_lastState);
}

// The checks go from the strongest obstacle down: a locked hero hides any other reason. The team's
// level caps a card just as its own maximum does, so both cases share one text, and the cost
// appears only when neither applies.
void CardPopupController::SetUpgradeButtonText(int cost)
{
    if (!_cardController->CharacterUnlocked())
        UpgradeButtonText->SetText(Localize("ID_7_3_1_HERO_REQUIRED"));
    else if (!_cardController->TeamHasEnoughLevelToUpgrade() || _cardController->IsMaxLevel())
        UpgradeButtonText->SetText(Localize("ID_GLOBAL_MAX_LEVEL"));
    else
        UpgradeButtonText->SetText(Localize("ID_BUTTON_UPGRADE") + " " + InEssence(cost));
}

void CardPopupController::ShowWarning()
{
    const UI::AbilityCardView& card = *_cardController;
    const bool heroLocked = !card.CharacterUnlocked();
    // With the hero unlocked, the level warning appears only if the team's level is the one thing
    // in the way, that is, when there are enough duplicates. The text names the level wanted next:
    // a card at level 4 passes 5.
    if (!heroLocked && (!card.HasEnoughDuplicatesToUpgrade() || card.TeamHasEnoughLevelToUpgrade()))
        return;
    WarningGroup->SetActive(true);
    WarningText->SetText(Format(
        Localize(heroLocked ? "ID_7_3_1_CHARACTER_UNLOCK_WARNING" : "ID_7_3_1_LEVEL_WARNING"), _cardData->Level() + 1));
}

/// Goes by the duplicates alone: missing essence can be bought on the spot.
void CardPopupController::CalculateMaxLevelUpgrade()
{
    const int highest = std::min(_cardData->MaxLevel(), CurrentPlayer::Level());
    int duplicates = _cardData->Accumulated();
    _maxLevelUpgradeable = _cardData->Level();
    _maxLevelUpgradeCost = 0;
    for (int level = _cardData->Level() + 1; level <= highest; ++level) {
        duplicates -= _cardData->GetRequiredDuplicatesForRarity(level);
        // Returns before the level is recorded, so neither the target nor the cost includes a
        // level that is only partly covered.
        if (duplicates < 0)
            return;
        _maxLevelUpgradeable = level;
        _maxLevelUpgradeCost += _cardData->UpgradeEssenceCost(level);
    }
}

void CardPopupController::OnClickUpgradeButton()
{
    if (_cardController->IsCardUpgradeable())
        PayFor(NextLevelCost(), &CardPopupController::UpgradeOnce);
}

void CardPopupController::OnClickUpgradeAllButton()
{
    if (CanUpgradeMultiple())
        PayFor(_maxLevelUpgradeCost, &CardPopupController::UpgradeAll);
}

// Only compares the balance with the cost; nothing is deducted here. Holding exactly the cost is
// enough to upgrade at once.
void CardPopupController::PayFor(int cost, void (CardPopupController::*upgrade)())
{
    if (CurrentPlayer::Stat()->SoftCurrency >= cost)
        return (this->*upgrade)();
    // The upsell gets the full cost, not the shortfall: with 300 held and 500 needed it is given
    // 500. The chosen upgrade travels along as the callback.
    UpsellPopupController::Open()->Init(
        UpsellState::UseOtherCurrency, false, cost, WhileAlive(this, [this, upgrade] { (this->*upgrade)(); }));
}

// Takes the request as a member pointer, so single and multiple upgrades share one path for
// blocking, errors and the reply.
void CardPopupController::Upgrade(void (ICard::*request)(ICard::LevelUpCallback))
{
    PreUpgrade();
    // Both levels are read before the request, because UpgradeCallback measures the gain by
    // comparing them with the values after it.
    const int playerLevel = CurrentPlayer::Level();
    const int cardLevel = _cardData->Level();
    ((*_cardData).*request)(BusyUntil(this, [this, cardLevel, playerLevel](Ptr<ResponseError> error) {
        if (!error && IsAlive())
            return UpgradeCallback(cardLevel, playerLevel);
        // A failed request ends here, so the block set by PreUpgrade must be lifted and the flag
        // cleared; otherwise the popup would stay locked.
        BlockInput(false);
        _upgrading = false;
    }));
}

void CardPopupController::PreUpgrade()
{
    BlockInput(true);
    UpgradeButton->SetState(ButtonState::DISABLED);
    _upgrading = true;
    _leveledUp = false;
    // These snapshots have to be taken before the request, while the characters and the team still
    // have their old values.
    CharacterManager::Instance()->StoreCurrentCharacters();
    CharacterManager::Instance()->StoreOldTeamConfig();
}

// Toggles the window manager's block only when the value changes, so repeated calls with the same
// value do not stack up blocks or release one twice.
void CardPopupController::BlockInput(bool on)
{
    if (std::exchange(_blocksInput, on) != on && WindowsManager::Instance())
        WindowsManager::Instance()->ToggleInputBlock(this, on);
}

void CardPopupController::UpgradeCallback(int oldCardLevel, int oldPlayerLevel)
{
    const int level = _cardData->Level();
    AnalyticsManager::ReportProgressionEvent("ability", level, 0, level - oldCardLevel, 0, _cardData->Id());
    // Set before OnUpdateExperience, which reads it to decide whether to show the experience
    // callout.
    _leveledUp = CurrentPlayer::Level() > oldPlayerLevel;
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::ABILITY_CARD_UPDATED);
    OnUpdateExperience(oldCardLevel);
    ShowDescription();
    StartRoutine(AnimatorExtension::TriggerWithCallback(
        TransitionAnimator, TRIGGER_LEVEL_UP_IN, [this] { StartCardUpgrade(); }));
}

void CardPopupController::OnUpdateExperience(int oldCardLevel)
{
    const int xp = CalculateXpGained(oldCardLevel, _cardData->Level());
    // A new team level gets its own popup in CelebrateTeamLevel, so the callout and the flying
    // effect are left out then.
    if (_leveledUp || xp <= 0)
        return;
    TextCallout->SetText(Format(Localize("ID_PLAYER_XP_CALLOUT"), xp));
    TextCalloutAnimator->Play();
    FXUIManager::Instance()->PlayFlyingFX(FXFlyingType::PLAYER_XP, XpFXOrigin);
}

// Adds up the levels after oldLevel up to and including newLevel: going from 3 to 5 counts levels
// 4 and 5. Equal levels give 0.
int CardPopupController::CalculateXpGained(int oldLevel, int newLevel) const
{
    int xp = 0;
    for (int level = oldLevel + 1; level <= newLevel; ++level)
        xp += _cardData->UpgradeXpReceived(level);
    return xp;
}

void CardPopupController::StartCardUpgrade()
{
    if (_onCardDataUpdated)
        _onCardDataUpdated(_cardData);
    const auto celebrate = WhileAlive(this, [this] {
        PopupFXController->RegisterCallback({this, &CardPopupController::OnFXComplete});
        PopupFXController->PlayEC();
        AudioManager::PlaySound("ui_fx_player_levelup_open");
    });
    // The first callback plays the effects; the second calls the virtual OnCardUpdated, so a
    // derived popup can add its own refresh.
    _cardController->OnCardUpgrade(_cardData, celebrate, WhileAlive(this, [this] { OnCardUpdated(); }));
}

void CardPopupController::OnFXComplete()
{
    if (TransitionAnimator)
        TransitionAnimator->SetTrigger(TRIGGER_LEVEL_UP_OUT);
}

void CardPopupController::OnCardUpdated()
{
    UpdatePopup();
    GameEventsManager::Instance()->BroadcastMessage("FTE_UPGRADECARD_ON_REVEAL");
    // With a new team level the block must outlast this method: CelebrateTeamLevel lifts it once
    // the closing transition is over.
    if (_leveledUp)
        StartRoutine(CelebrateTeamLevel());
    else
        BlockInput(false);
    _upgrading = false;
}

Routine CardPopupController::CelebrateTeamLevel()
{
    PopupFXController->StopEC();
    co_await AnimatorExtension::TriggerWithCallback(TransitionAnimator, TRIGGER_LEVEL_UP_OUT);
    // Released before the level popup opens, so this popup's block is gone by the time the player
    // has to answer the new one.
    BlockInput(false);
    LevelUpPopupController::OpenForTeam(CurrentPlayer::Level());
}

}  // namespace UI
