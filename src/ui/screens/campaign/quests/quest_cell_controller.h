/*
 * Pairs a list cell with the achievement it shows and the page it reports to. The page compares
 * Achievement() with its selection and answers through ToggleSelect.
 */
#pragma once

#include "client/data/model/progress/quest.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

// This class lives in the global namespace; declared inside UI, the name would mean a different
// type.
class BookAchievementsLayoutController;

namespace engine {
class Image;
class Text;
}

namespace UI {

class ProgressBarWidgetController;

/// One quest or story mission in the book's list.
class QuestCellController : public ScrollViewCell {
public:
    static void Describe(base::Type<QuestCellController>& type);

    void Init(const Ptr<::Achievement>& achievement, const Ref<BookAchievementsLayoutController>& layoutController);
    void OnSelect();
    void ToggleSelect(bool on) { SelectedGlow->SetActive(on); }
    // The method shares its name with the type, so inside this class the type has to be written
    // with leading colons.
    Ptr<::Achievement> Achievement() const { return _achievement; }

    Ref<engine::Image> Icon;
    Ref<engine::Text> Title;
    Ref<engine::Text> Progress;
    Ref<ProgressBarWidgetController> ProgressBar;
    Ref<SceneObject> SelectedGlow;
    Ref<SceneObject> Checkmark;

private:
    void ShowProgress();

    Ptr<::Achievement> _achievement;
    Ref<BookAchievementsLayoutController> _layoutController;
};

}  // namespace UI

using UI::QuestCellController;
