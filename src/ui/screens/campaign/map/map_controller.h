#pragma once

#include "engine/scene/component.h"

struct CampaignModeConfig;

namespace CampaignMap {

/// Shows the world map or one chapter's: a scene, and a canvas that lies in it.
class MapController : public Component {
public:
    using Action = std::function<void()>;

    /// `onComplete` runs when a map is set up. Where a chapter cannot be shown, that is the world map.
    void Open(const Ptr<CampaignModeConfig>& config, Action onComplete);
    void LoadChapterMap(int chapter, int difficulty, Action onComplete);
    void LoadWorldMap(Action onComplete);
    void FallBackToWorldMap(Action onComplete);

    /// Leaves for the mode that the player came from, or else the hub.
    void OnLoadPrevMode(Action onFade) const;
    void ResetSelection();
    const Ptr<CampaignModeConfig>& ModeConfig() const { return _config; }

private:
    void OnDestroyed() override { Destroy(_mapCanvas); }
    /// `onLoaded` is dropped if this controller has gone by then.
    void ReplaceScene(std::string sceneId, Action onLoaded);

    Ptr<CampaignModeConfig> _config;
    Ref<SceneObject> _mapCanvas;
};

}  // namespace CampaignMap
