#include "client/server_throbber.h"

#include "ui/framework/windows/windows_manager.h"

namespace QEL::Client::ServerThrobber {
namespace {

const std::string Key = "server_throbber";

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
