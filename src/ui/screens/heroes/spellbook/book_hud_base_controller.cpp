/*
 * Keeps the book's controller and mode settings for a derived screen, starts its layout, and can
 * return to the previous mode.
 */
#include "ui/screens/heroes/spellbook/book_hud_base_controller.h"

#include "app/modes/book_mode_config.h"
#include "app/modes/book_mode_controller.h"
#include "app/modes/game_mode_manager.h"

namespace UI {

void BookHudBaseController::Init(
    const Ref<BookModeController>& controller, const Ptr<BookModeConfig>& modeConfig, std::function<void()> onReady)
{
    _bookController = controller;
    _modeConfig = modeConfig;
    // Comes last, because the derived layout may already use both fields.
    SetUpBookLayout(std::move(onReady));
}

void BookHudBaseController::ReturnToPreviousMode() const
{
    GameModeManager::Instance()->SetMode(_modeConfig->PrevModeType, _modeConfig->PrevModeData);
}

}  // namespace UI
