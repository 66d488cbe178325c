/*
 * Declares the world map's chapter marker, which depends on SetUpMapObject for its chapter, canvas
 * and button.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
}

namespace CampaignMap {

class MapCanvasWorldController;

/// One chapter on the world map.
class MapObjectController : public Component {
public:
    static void Describe(base::Type<MapObjectController>& type);

    void SetUpMapObject(int chapter, const Ref<MapCanvasWorldController>& mapCanvas, float lockedBrightness);
    bool Available() const { return _available; }
    void ToggleAvailability(bool available);
    /// A locked chapter's button stays as it is.
    void SetInteractable(bool interactable);
    void SelectChapter();

    Ref<SceneObject> GlowObject;
    Ref<engine::Image> IconImage;
    Ref<SceneObject> NameObject;
    Ref<SceneObject> LockObject;

private:
    int _chapter = 0;
    Ref<MapCanvasWorldController> _mapCanvas;
    float _lockedBrightness = 0;
    Ref<engine::Button> _button;
    // The unlock state as it was at set-up; it decides whether a tap selects the chapter.
    bool _available = false;
    // The look at present. ToggleAvailability changes this and not _available, so the two can
    // differ.
    bool _locked = false;
};

}  // namespace CampaignMap
