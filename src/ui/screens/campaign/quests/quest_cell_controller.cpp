/*
 * Shows one achievement as a list cell with icon, title, checkmark and progress, and reports
 * clicks to the page that owns the list. Init binds the cell to a record and may run again with
 * another one, so it sets whatever depends on the record. The glow is not set here: the page does
 * that through ToggleSelect.
 */
#include "ui/screens/campaign/quests/quest_cell_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/progress/achievement_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/screens/campaign/quests/book_achievements_layout_controller.h"

namespace UI {

namespace {

// For the name "x" it tries Quests/icon_x, then Characters/icon_x, and falls back to the generic
// icon if neither loads. An empty name goes straight to the generic icon.
Ptr<engine::Sprite> QuestIcon(const std::string& name)
{
    if (!name.empty()) {
        for (const char* prefix : {"UI/CommonIcons/Quests/icon_", "UI/CommonIcons/Characters/icon_"}) {
            if (const auto sprite = UIManager::LoadSprite(prefix + name))
                return sprite;
        }
    }
    return UIManager::LoadSprite("UI/CommonIcons/Quests/icon_quests_generic");
}

}  // namespace

void QuestCellController::Describe(base::Type<QuestCellController>& type)
{
    using Self = QuestCellController;
    type.Base<ScrollViewCell>()
        .OptionalField("Icon", &Self::Icon)
        .Field("Title", &Self::Title)
        .Field("Progress", &Self::Progress)
        .OptionalField("ProgressBar", &Self::ProgressBar)
        .Field("SelectedGlow", &Self::SelectedGlow)
        .OptionalField("Checkmark", &Self::Checkmark)
        .Method("OnSelect", &Self::OnSelect);
}

void QuestCellController::Init(
    const Ptr<::Achievement>& achievement, const Ref<BookAchievementsLayoutController>& layoutController)
{
    _achievement = achievement;
    _layoutController = layoutController;
    const Ptr<AchievementData> row = achievement->GetAchievementData();
    if (Icon)
        Icon->SetSprite(QuestIcon(row->Icon));
    Title->SetText(Localize(row->Title));
    if (Checkmark)
        Checkmark->SetActive(achievement->Progress >= achievement->Total);
    if (ProgressBar)
        ShowProgress();
}

void QuestCellController::ShowProgress()
{
    ::Achievement& record = *_achievement;
    // A completed entry without a usable total would read 0/0 with an empty bar, so it is turned
    // into 1/1. The values are written to the record itself, not to a copy.
    if (record.Completed && record.Total <= 0)
        record.Progress = record.Total = 1;
    const std::string text = Format("{0}/{1}", record.Progress, record.Total);
    Progress->SetText(text);
    // The cast keeps the fraction: 3 of 4 gives 0.75, where integer division would give 0. A total
    // of 0 or less gives an empty bar instead of a division by zero.
    ProgressBar->Set(record.Total > 0 ? static_cast<float>(record.Progress) / record.Total : 0, text);
}

void QuestCellController::OnSelect()
{
    _layoutController->ShowDetails(_achievement);
}

}  // namespace UI
