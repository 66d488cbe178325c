/*
 * Lets the player keep or replace the arena name and reports the outcome through one callback.
 * Init fills the field with the current name, and with a validator present later edits go through
 * TextValueChanged, which updates the validator and the confirm button. OnConfirmUsername finishes
 * with an empty string for a kept name, or sends the new one to the user service and finishes once
 * the answer brings no error. Init must run first, as it stores the callback and the name that
 * edits are compared with.
 */
#include "ui/screens/social/arena/pvp_username_selection_popup.h"

#include "base/keep.h"
#include "base/type.h"
#include "base/utf8.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/tables/constant_data.h"
#include "client/services/user_service.h"
#include "core/game_events_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/text/text_input_widget_controller.h"
#include "ui/framework/widgets/text/text_validation_controller.h"
#include "ui/framework/windows/alert.h"

namespace UI {

void PVPUsernameSelectionPopup::Describe(base::Type<PVPUsernameSelectionPopup>& type)
{
    using Self = PVPUsernameSelectionPopup;
    type.Base<WindowController>()
        .Field("_ConfirmButton", &Self::_ConfirmButton)
        .Field("_UsernameInputField", &Self::_UsernameInputField)
        .OptionalField("_TextValidator", &Self::_TextValidator)
        .Method("OnConfirmUsername", &Self::OnConfirmUsername);
}

void PVPUsernameSelectionPopup::Init(Callback onUsernameSelected)
{
    _onUsernameSelected = std::move(onUsernameSelected);
    const std::string nickname = ClientManager::Instance()->User()->Nickname;
    // Only the part before the first '#' is kept: "Ann#1234" gives "Ann". Without a '#', find
    // returns npos and substr keeps the whole name.
    _previousUsername = nickname.substr(0, nickname.find('#'));

    const Ptr<ConstantWrapper> constants = Tables()->Constants;
    const int longest = constants->GetUsernameMaxLength();
    // An old name above the limit must still fit: with a limit of 12 and an old name of 15, the
    // field takes 15. The validator still gets 12, so a changed name has to obey it.
    _UsernameInputField->SetMaxText(std::max(longest, base::utf8::Length(_previousUsername)));
    if (_TextValidator) {
        _TextValidator->Init({.RegexPattern = constants->GetUsernameRegexExpression(),
            .MinCharacters = constants->GetUsernameMinLength(),
            .MaxCharacters = longest,
            .EmptyFieldMessageID = "ID_17_NAME_WARNING_EMPTY"});
        _UsernameInputField->RegisterOnValueChanged({this, &PVPUsernameSelectionPopup::TextValueChanged});
    }
    _UsernameInputField->SetCurrentText(_previousUsername);
    // Without a validator no listener is registered, so this call is what gives the button its
    // state.
    TextValueChanged();
}

const std::string& PVPUsernameSelectionPopup::Username() const
{
    return _UsernameInputField->GetCurrentText();
}

bool PVPUsernameSelectionPopup::IsValid() const
{
    return !_TextValidator || _TextValidator->IsValid();
}

void PVPUsernameSelectionPopup::TextValueChanged()
{
    // The name the player already has passes as valid even if it breaks the present rules; only a
    // changed one is judged.
    if (_TextValidator && UsernameChanged())
        _TextValidator->OnValueChanged(Username());
    else if (_TextValidator)
        _TextValidator->OverrideValid(true);
    // An empty field leaves the button live, since pressing it is what opens the warning in
    // OnConfirmUsername.
    _ConfirmButton->SetState(IsValid() || UsernameEmpty() ? ButtonState::IDLE : ButtonState::DISABLED);
}

void PVPUsernameSelectionPopup::OnConfirmUsername()
{
    if (UsernameEmpty()) {
        return Alert::Show({.Title = Localize("ID_GLOBAL_WARNING_TITLE"),
            .Message = Localize("ID_17_NAME_WARNING_EMPTY_MESSAGE"),
            .WindowActions = {WhileAlive(this, [this] { Finish({}); })},
            .ButtonInfo = {Localize("ID_BUTTON_CONTINUE")},
            .UILayer = UILayer::POPUP});
    }
    if (!UsernameChanged())
        return Finish({});
    if (!IsValid())
        return Alert::Tell("ID_17_USERNAME_INVALID_TITLE", "ID_17_USERNAME_INVALID_TEXT");
    SubmitUsername();
}

void PVPUsernameSelectionPopup::SubmitUsername()
{
    // The name is copied here, so later typing cannot change what is reported. An error leaves the
    // popup open for another try.
    const auto onAnswer = [this, username = Username()](Ptr<ResponseError> error) {
        if (error)
            ClientErrorManager::ShowErrorMessage(error->message);
        else if (IsAlive() && !IsClosing())
            Finish(username);
    };
    ClientManager::Instance()->UserService()->SetNickname(Username(), Keep(this, onAnswer));
}

void PVPUsernameSelectionPopup::Finish(const std::string& username)
{
    // The callback runs before Close, so its owner hears the result first. The broadcast goes out
    // for a kept name too.
    _onUsernameSelected(username);
    GameEventsManager::Instance()->BroadcastMessage("FTE_PVP_USERNAME_CONFIRMED");
    Close();
}

}  // namespace UI
