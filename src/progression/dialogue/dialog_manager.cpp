#include "progression/dialogue/dialog_manager.h"

#include "base/not_built.h"

namespace Dialogs {

void DialogManager::ShowDialogs(const List<Ptr<DialogueData>>&, std::function<void()> onComplete, bool)
{
    NOT_BUILT();
    if (onComplete)
        onComplete();
}

void DialogManager::ManualHideDialogs()
{
    NOT_BUILT();
}

}  // namespace Dialogs
