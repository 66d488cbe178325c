#pragma once

#include "base/event.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

class CharacterLoadoutSelectController;

/// Chooses the hero for live matches. Its strip selects at once, so closing without confirming undoes that.
class PVPCharacterSelectController : public WindowController {
public:
    static void Describe(base::Type<PVPCharacterSelectController>& type);

    void Init(Delegate<> onClose);
    void OnConfirmHeroButton();
    void OnEditLoadout();
    /// Remembers the hero, confirmed or restored, on this device.
    void Close();

private:
    Ref<CharacterLoadoutSelectController> _CharacterLoadoutController;
    Delegate<> _onClosePopup;
    std::string _previouslySelectedCharacterId;
    bool _useNewCharacter = false;
};

}  // namespace UI
