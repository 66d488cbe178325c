#pragma once

#include "client/client_error_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace QEL::Stavik::UI {

/// Opens on the popup layer the popup that shows what a look-up found, such as a player's profile. A look-up that
/// failed opens nothing, as the player has been told of its error; an answer without what was looked up tells
/// `missingMessage` (a localisation id) in its place. Gives the popup, to be initialised, when it opened.
template<class Popup>
Ref<Popup> OpenFound(
    std::string_view path, const Ptr<ResponseError>& error, bool found, const std::string& missingMessage)
{
    if (error)
        return nullptr;
    if (!found) {
        ClientErrorManager::ShowErrorMessage(missingMessage);
        return nullptr;
    }
    return WindowsManager::Open<Popup>(path, UILayer::POPUP);
}

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::OpenFound;
