#pragma once

#include "base/ordered_map.h"
#include "client/data/model/progress/campaign.h"
#include "client/data/tables/progress/campaign_data.h"
#include "engine/scene/component.h"

struct CampaignModeConfig;

namespace engine {
class Loft;
class LoftLayer;
class LoftStrip;
}

namespace CampaignMap {

class MapCanvasController;
class MapNodeBaseController;

/// Stands a chapter's nodes on its paths, paints the paths as far as the player has come, and grows them on to the
/// nodes that a victory has opened.
class MapPathsController : public Component {
public:
    static void Describe(base::Type<MapPathsController>& type);

    void SetUpChapter(const Ptr<Campaign>& campaign, const Ref<MapCanvasController>& canvasController,
        const Ptr<CampaignModeConfig>& config);
    /// Shows the player's progress, with what follows from the node that was just completed, if any.
    void RefreshNodes(const Ptr<Campaign>& campaign, Ptr<CampaignData> completedCampaign, std::string campaignToOpen);

    /// In seconds.
    float PathGrowTime = 1;
    /// A row's `PathID` counts into these. Each has two strips: the road, and then the paint.
    List<Ref<engine::LoftLayer>> Lofts;

private:
    using NodeRef = Ref<MapNodeBaseController>;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Made at the first call. Empty when its template is no node.
    NodeRef NodeFor(const Ptr<CampaignData>& row);
    Vec3 PlaceOnPath(const Ref<engine::LoftLayer>& layer, float fraction, const NodeRef& node) const;
    Ref<engine::LoftStrip> PaintOf(const Ref<engine::LoftLayer>& layer) const;
    void OpenOnArrival(const NodeRef& node);
    void OnOpenNodeEvent(const base::Value& payload);

    void OnOutroEnded(int chapter);
    void ShowWhatOpened();
    void StartUpdatePaths();
    Routine GrowPath(Ref<engine::LoftLayer> layer, float targetLength, NodeRef nodeController);
    Routine UpdatePaths();
    static void FTESequence();
    void OnBattleComplete();

    List<Ref<engine::Loft>> _lofts;
    Ref<MapCanvasController> _canvasController;
    Ptr<CampaignModeConfig> _config;
    /// By the id of their rows.
    OrderedMap<std::string, NodeRef> _mapNodeDict;
    /// Those that wait for their path.
    List<NodeRef> _unlockedNodes;
};

}  // namespace CampaignMap
