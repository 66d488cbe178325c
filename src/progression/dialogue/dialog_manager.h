#pragma once

#include "client/data/tables/progress/dialogue_data.h"

#include <functional>

namespace Dialogs {

/// Plays the story's dialogues.
class DialogManager {
public:
    static void ShowDialogs(
        const List<Ptr<DialogueData>>& dialogs, std::function<void()> onComplete = {}, bool manualClose = false);
    /// Takes down a dialogue that was shown with `manualClose`.
    static void ManualHideDialogs();
};

}  // namespace Dialogs

using Dialogs::DialogManager;
