/*
 * Lets the player try heroes and settles the choice on closing. Init remembers the hero selected
 * at that moment, confirming sets a flag, and Close reads the flag to keep the new hero or bring
 * the old one back. Init must therefore run before the player can change the selection.
 */
#include "ui/screens/social/arena/pvp_character_select_controller.h"

#include "app/modes/book_mode_config.h"
#include "app/modes/pvp_mode.h"
#include "base/keep.h"
#include "base/type.h"
#include "client/data/model/heroes/character.h"
#include "platform/storage/preferences.h"
#include "progression/character_manager.h"
#include "ui/screens/heroes/character_loadout_select_controller.h"
#include "ui/screens/hub/home/destinations.h"

namespace UI {

void PVPCharacterSelectController::Describe(base::Type<PVPCharacterSelectController>& type)
{
    using Self = PVPCharacterSelectController;
    type.Base<WindowController>()
        .Field("_CharacterLoadoutController", &Self::_CharacterLoadoutController)
        .Method("OnConfirmHeroButton", &Self::OnConfirmHeroButton)
        .Method("OnEditLoadout", &Self::OnEditLoadout)
        .Method("Close", &Self::Close);
}

void PVPCharacterSelectController::Init(Delegate<> onClose)
{
    _useNewCharacter = false;
    _previouslySelectedCharacterId = CharacterManager::Instance()->SelectedCharacter()->ID;
    _onClosePopup = std::move(onClose);
}

void PVPCharacterSelectController::OnConfirmHeroButton()
{
    _useNewCharacter = true;
    Close();
}

void PVPCharacterSelectController::Close()
{
    const Ref<CharacterManager> heroes = CharacterManager::Instance();
    // The restoring comes before the saving and the callback, so that both see the final hero. If
    // A was selected, B was tried and the popup is closed unconfirmed, A is what gets stored and
    // shown.
    if (!_useNewCharacter)
        heroes->SelectCharacterById(_previouslySelectedCharacterId);
    platform::Preferences::SetString(PVPMode::KEY_PLAYER_PREFS_PVP_SELECTED_CHARACTER, heroes->SelectedCharacter()->ID);
    platform::Preferences::Save();
    _onClosePopup();
    WindowController::Close();
}

void PVPCharacterSelectController::OnEditLoadout()
{
    // The way back from the book mode: PVPMainController::Init looks for SELECT_CHAR and opens
    // this popup again.
    const auto wayBack = New<PVPMode::Config>();
    wayBack->ScreenToOpen = PVPMode::PVPScreens::SELECT_CHAR;

    const Ptr<BookModeConfig> config = Destinations::LoadoutConfig();
    config->PrevModeType = GameModeManager::Instance()->CurrentModeType;
    config->PrevModeData = wayBack;
    // The callback confirms the hero being edited, as Close would otherwise go back to the earlier
    // one. WhileAlive guards against this popup having gone by then.
    GameModeManager::Instance()->SetMode(
        GameModeType::BookMode, config, WhileAlive(this, [this] { OnConfirmHeroButton(); }));
}

}  // namespace UI
