/*
 * Looks up a dialogue sequence by its id in the tables and hands it to the dialog manager, whose
 * last argument decides whether the final line is held.
 */
#include "ui/screens/campaign/story.h"

#include "client/data/tables/progress/dialogue_data.h"
#include "progression/dialogue/dialog_manager.h"

namespace Story {

void Play(std::string_view id, std::function<void()> onEnd)
{
    DialogManager::ShowDialogs(Tables()->Dialogue->GetDialogueSequence(id), std::move(onEnd), false);
}

void PlayAndHold(std::string_view id, std::function<void()> onEnd)
{
    DialogManager::ShowDialogs(Tables()->Dialogue->GetDialogueSequence(id), std::move(onEnd), true);
}

void Dismiss()
{
    DialogManager::ManualHideDialogs();
}

}  // namespace Story
