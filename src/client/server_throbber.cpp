/*
 * Shows and hides the throbber under one shared key, so `Hide` addresses the same throbber that
 * `Show` put up.
 */
#include "client/server_throbber.h"

#include "ui/framework/windows/windows_manager.h"

namespace QEL::Client::ServerThrobber {
namespace {

constexpr auto Key = ThrobberConstants::SERVER_THROBBER_KEY;

}  // namespace

void Show(bool blockInput)
{
    WindowsManager::ShowThrobber(Key, blockInput);
}

void Hide(bool blockInput)
{
    WindowsManager::HideThrobber(Key, blockInput);
}

}  // namespace QEL::Client::ServerThrobber
