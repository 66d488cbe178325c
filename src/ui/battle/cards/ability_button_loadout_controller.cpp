/*
 * Connects a tray button to the loadout screen. A press is reported to the screen as a hold; its
 * release first ends that hold and then, if the finger is still on the card, opens the popup. The
 * screen also hears of the card itself, with true after an update and with false when the popup
 * opens. All these reports are skipped while no screen is set.
 */
#include "ui/battle/cards/ability_button_loadout_controller.h"

#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "core/game_events_manager.h"
#include "engine/animation/clip_player.h"
#include "ui/battle/cards/i_loadout_screen.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/widgets/display/ui_card.h"

namespace UI {
namespace {

namespace CM = ConstantsManager::CM;

constexpr const char* EventsThatStopTheEffect[]
    = {GameEventsConstants::CARD_POPUP_ENABLED, GameEventsConstants::ON_QUIT_LOADOUT};

}  // namespace

void AbilityButtonLoadoutController::Describe(base::Type<AbilityButtonLoadoutController>& type)
{
    type.Base<AbilityButtonView>();
}

void AbilityButtonLoadoutController::Init(Ptr<ICard> iCardData, const Ref<ILoadoutScreen>& loadoutController)
{
    // The CardMode argument selects the inherited overload. The using-declaration in the header
    // keeps it visible, since this class's own Init would otherwise hide it.
    Init(std::move(iCardData), CardMode::LOADOUT);
    _layoutController = loadoutController;
    ClearStaleGlows();
}

void AbilityButtonLoadoutController::OnCardUpdate(Ptr<ICard> card)
{
    AbilityButtonView::OnCardUpdate(card);
    if (_layoutController)
        _layoutController->OnTrayAbilityUpdated(card->Id(), card, true);
}

void AbilityButtonLoadoutController::Refresh()
{
    AbilityButtonView::Refresh();
    ClearStaleGlows();
}

// Only switches glows off. Switching them on is left to the two SetCardState methods below, so a
// card that is no longer new or upgradeable loses its glow after Init or Refresh.
void AbilityButtonLoadoutController::ClearStaleGlows()
{
    if (!IsCardUpgradeable())
        SetGlow(CM::TRIGGER_UPGRADE, false);
    if (!IsCardNew())
        SetGlow(CM::TRIGGER_NEW, false);
}

void AbilityButtonLoadoutController::SetCardStateNew()
{
    AbilityButtonView::SetCardStateNew();
    SetGlow(CM::TRIGGER_NEW, true);
}

void AbilityButtonLoadoutController::SetCardStateUpgradeable()
{
    AbilityButtonView::SetCardStateUpgradeable();
    SetGlow(CM::TRIGGER_UPGRADE, true);
}

void AbilityButtonLoadoutController::OnButtonPointerDown()
{
    AbilityButtonView::OnButtonPointerDown();
    // The base sets _buttonDown only while input is allowed, so the flag is read after the base
    // call.
    if (_buttonDown && _layoutController)
        _layoutController->OnAbilityButtonHeld(true, this);
}

void AbilityButtonLoadoutController::OnButtonPointerUp()
{
    // The base makes the same test, but it also clears _buttonDown, so the test has to come first
    // here for the screen to hear of the release.
    if (!_allowInput || !_buttonDown)
        return;
    if (_layoutController)
        _layoutController->OnAbilityButtonHeld(false, this);
    AbilityButtonView::OnButtonPointerUp();
    if (_pointerIn)
        ShowCardPopup();
}

void AbilityButtonLoadoutController::ShowCardPopup()
{
    AbilityButtonView::ShowCardPopup();
    if (_layoutController)
        _layoutController->OnTrayAbilityUpdated(_iCardData->Id(), _iCardData, false);
    ReportClickToTutorial();
}

void AbilityButtonLoadoutController::Highlight(bool focus)
{
    _uiCardView->ReplaceGlow->Object()->SetActive(focus);
    if (focus)
        _uiCardView->ReplaceGlow->Play();
}

void AbilityButtonLoadoutController::PlayEquipFX()
{
    if (!_uiCardView->EquipFX)
        return;
    _uiCardView->EquipFX->PlayEC();
    for (const char* event : EventsThatStopTheEffect)
        GameEventsManager::Instance()->RegisterListener(event, this, &AbilityButtonLoadoutController::StopEquipEC);
}

void AbilityButtonLoadoutController::StopEquipEC()
{
    // It stays registered: leaving in mid-broadcast would make the next listener miss the event.
    if (_uiCardView->EquipFX)
        _uiCardView->EquipFX->StopEC();
}

}  // namespace UI
