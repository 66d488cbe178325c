#pragma once

#include "client/data/model/progress/campaign.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace UI {

class ChapterPopupController;

/// One difficulty in the chapter popup.
class ChapterDifficultyController : public Component {
public:
    static void Describe(base::Type<ChapterDifficultyController>& type);

    /// Without a campaign it is locked.
    void Init(const Ref<ChapterPopupController>& popup, int difficulty, const Ptr<Campaign>& campaign);
    void OnSelect();

    Ref<SceneObject> Glow;
    Ref<SceneObject> LockIcon;
    Ref<engine::Text> ProgressText;

private:
    Ref<ChapterPopupController> _popup;
    int _difficulty = 0;
};

}  // namespace UI
