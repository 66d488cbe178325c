#pragma once

#include "ui/framework/windows/window_controller.h"

namespace UI {

class ButtonBaseController;

/// A small menu of the screens that concern a hero. The one that is showing is switched off.
class CharacterMenuPopupController : public WindowController {
public:
    static void Describe(base::Type<CharacterMenuPopupController>& type);

    void OpenCharacterManagement();
    void OpenSpellbook();
    void OpenStore();
    void OpenBookOfRecords();
    void OpenInventory();

    Ref<ButtonBaseController> HeroButton;
    Ref<ButtonBaseController> LoadoutButton;
    Ref<ButtonBaseController> InventoryButton;

protected:
    void OnStarted() override;
};

}  // namespace UI

using UI::CharacterMenuPopupController;
