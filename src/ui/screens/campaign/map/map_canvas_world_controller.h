#pragma once

#include "ui/screens/campaign/map/map_canvas_controller.h"

namespace UI {
class GlobalTopBarController;
}

namespace CampaignMap {

class MapController;
class MapObjectController;

/// The world map, on which the player picks a chapter.
class MapCanvasWorldController : public MapCanvasController {
public:
    static void Describe(base::Type<MapCanvasWorldController>& type);

    void Init(const Ref<MapController>& mapController, const std::function<void()>& onComplete);
    /// Asked during a drag, it also switches the chapters' buttons off until the drag is over.
    bool IsDragging();
    void OnChapterSelected(int chapter, int difficulty);
    void OnBackButton();

    /// From chapter 1 on.
    List<Ref<MapObjectController>> ChapterObjects;
    float LockedNodesBrightness = -0.2f;

private:
    void Tick() override;
    void OnDestroyed() override;
    void FocusOnNewestChapter();

    Ref<MapController> _mapController;
    Ref<UI::GlobalTopBarController> _topBar;
    bool _allowInput = true;
};

}  // namespace CampaignMap
