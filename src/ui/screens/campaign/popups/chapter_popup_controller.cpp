/*
 * Shows a chapter's difficulties, keeps one of them selected and leads on to the chapter. The
 * popup passes itself to each entry, whose click comes back through SelectDifficulty.
 */
#include "ui/screens/campaign/popups/chapter_popup_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/ui/text.h"
#include "progression/campaign_manager.h"
#include "ui/screens/campaign/map/map_object_controller.h"
#include "ui/screens/campaign/popups/chapter_difficulty_controller.h"

namespace UI {

void ChapterPopupController::Describe(base::Type<ChapterPopupController>& type)
{
    type.Base<WindowController>()
        .Field("Title", &ChapterPopupController::Title)
        .Field("Difficulties", &ChapterPopupController::Difficulties)
        .Method("OnClickGo", &ChapterPopupController::OnClickGo);
}

void ChapterPopupController::SetUpPopup(int chapter, const Ref<CampaignMap::MapObjectController>& chapterObject)
{
    // Checked before anything is stored, so a template with another count leaves the popup
    // unfilled and without a selection.
    if (Difficulties.Count() != 3)
        return base::LogError("References to the 3 difficulties are missing!");
    _chapterObject = chapterObject;
    Title->SetText(fmt::format("Chapter {}", chapter));

    const Ref<CampaignManager> progress = CampaignManager::Instance();
    // Difficulties count from 1 and the list from 0, so difficulty 3 is entry 2. A campaign that
    // isn't found makes its entry show as locked.
    for (int difficulty = 1; difficulty <= Difficulties.Count(); ++difficulty)
        Difficulties[difficulty - 1]->Init(this, difficulty, progress->FindByChapterAndDifficulty(chapter, difficulty));
    // In a locked chapter nothing is selected, and OnClickGo then does nothing.
    if (progress->IsChapterUnlocked(chapter))
        SelectDifficulty(progress->GetHighestUnlockedDifficultyForChapter(chapter));
}

void ChapterPopupController::SelectDifficulty(int difficulty)
{
    _selectedDifficulty = difficulty;
    for (int i = 0; i < Difficulties.Count(); ++i)
        Difficulties[i]->Glow->SetActive(i + 1 == difficulty);
}

void ChapterPopupController::OnClickGo()
{
    if (!_selectedDifficulty)
        return;
    _chapterObject->SelectChapter();
    Close();
}

}  // namespace UI
