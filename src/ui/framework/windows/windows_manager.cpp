#include "ui/framework/windows/windows_manager.h"

#include "base/not_built.h"

namespace QEL::Stavik::UI {

Ref<WindowsManager> WindowsManager::Instance()
{
    NOT_BUILT();
    return nullptr;
}

void WindowsManager::ShowThrobber(const std::string&, bool)
{
    NOT_BUILT();
}

void WindowsManager::HideThrobber(const std::string&, bool)
{
    NOT_BUILT();
}

void WindowsManager::ClearThrobbers()
{
    NOT_BUILT();
}

Ref<SceneObject> WindowsManager::OpenWindow(const std::string&, UILayer)
{
    NOT_BUILT();
    return nullptr;
}

void WindowsManager::CloseAllWindows(UILayer)
{
    NOT_BUILT();
}

}  // namespace QEL::Stavik::UI
