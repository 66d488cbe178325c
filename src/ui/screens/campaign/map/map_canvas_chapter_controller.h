#pragma once

#include "ui/screens/campaign/map/map_canvas_controller.h"

struct CampaignModeConfig;

namespace UI {
class GlobalTopBarController;
}

namespace CampaignMap {

class MapController;

/// One chapter's map, which holds its paths and nodes.
class MapCanvasChapterController : public MapCanvasController {
public:
    using Action = std::function<void()>;

    static void Describe(base::Type<MapCanvasChapterController>& type);

    /// Fetches the player's nodes. Without them, or without the chapter's paths, the world map opens instead.
    void Init(const Ref<MapController>& mapController, const Ptr<CampaignModeConfig>& config, Action onComplete);
    void SetUpChapter(const Ptr<CampaignModeConfig>& config, const Action& onComplete);
    void BackToWorld();

private:
    void ToggleTopBarButtons(bool on) const;

    Ref<MapController> _mapController;
    Ref<SceneObject> _chapterMap;
    Ref<UI::GlobalTopBarController> _topBar;
};

}  // namespace CampaignMap
