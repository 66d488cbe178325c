/*
 * Passes the same key and flag both ways, so that a hide matches its show.
 */
#include "ui/framework/loading/busy.h"

#include "ui/framework/windows/windows_manager.h"

void ShowBusy()
{
    WindowsManager::ShowThrobber(ThrobberConstants::DEFAULT_THROBBER_KEY, true);
}

void HideBusy()
{
    WindowsManager::HideThrobber(ThrobberConstants::DEFAULT_THROBBER_KEY, true);
}
