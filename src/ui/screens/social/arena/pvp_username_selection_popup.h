#pragma once

#include "base/event.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

class ButtonBaseController;
class TextInputWidgetController;
class TextValidationController;

/// Asks for the name under which the player enters the arena.
class PVPUsernameSelectionPopup : public WindowController {
public:
    /// The name is empty when the player keeps the old one.
    using Callback = Delegate<const std::string&>;

    static void Describe(base::Type<PVPUsernameSelectionPopup>& type);

    void Init(Callback onUsernameSelected);
    void TextValueChanged();
    void OnConfirmUsername();

    bool UsernameChanged() const { return Username() != _previousUsername; }
    bool UsernameEmpty() const { return Username().empty(); }
    bool IsValid() const;

private:
    const std::string& Username() const;
    void SubmitUsername();
    void Finish(const std::string& username);

    Ref<ButtonBaseController> _ConfirmButton;
    Ref<TextInputWidgetController> _UsernameInputField;
    Ref<TextValidationController> _TextValidator;
    Callback _onUsernameSelected;
    std::string _previousUsername;
};

}  // namespace UI
