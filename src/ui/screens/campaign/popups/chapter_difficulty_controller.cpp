/*
 * Shows one difficulty of a chapter with its lock and progress, and reports a click to the popup
 * that owns it. The glow isn't changed here, since the popup switches it for all its difficulties
 * together.
 */
#include "ui/screens/campaign/popups/chapter_difficulty_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "engine/ui/text.h"
#include "ui/screens/campaign/popups/chapter_popup_controller.h"

namespace UI {

void ChapterDifficultyController::Describe(base::Type<ChapterDifficultyController>& type)
{
    type.Base<Component>()
        .Field("Glow", &ChapterDifficultyController::Glow)
        .Field("LockIcon", &ChapterDifficultyController::LockIcon)
        .Field("ProgressText", &ChapterDifficultyController::ProgressText)
        .Method("OnSelect", &ChapterDifficultyController::OnSelect);
}

void ChapterDifficultyController::Init(
    const Ref<ChapterPopupController>& popup, int difficulty, const Ptr<Campaign>& campaign)
{
    _popup = popup;
    _difficulty = difficulty;
    LockIcon->SetActive(!campaign);
    // Completed is a fraction, so 0.5 becomes 50. A locked difficulty shows zero.
    ProgressText->SetText(Format("{0}%", campaign ? campaign->Completed * 100 : 0.0f));
}

void ChapterDifficultyController::OnSelect()
{
    _popup->SelectDifficulty(_difficulty);
}

}  // namespace UI
