#pragma once

#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace CampaignMap {
class MapObjectController;
}

namespace UI {

class ChapterDifficultyController;

/// Shows the player's progress in a chapter at each difficulty. The world map does without it for now.
class ChapterPopupController : public WindowController {
public:
    static void Describe(base::Type<ChapterPopupController>& type);

    void SetUpPopup(int chapter, const Ref<CampaignMap::MapObjectController>& chapterObject);
    void SelectDifficulty(int difficulty);
    void OnClickGo();

    Ref<engine::Text> Title;
    List<Ref<ChapterDifficultyController>> Difficulties;

private:
    Ref<CampaignMap::MapObjectController> _chapterObject;
    std::optional<int> _selectedDifficulty;
};

}  // namespace UI
