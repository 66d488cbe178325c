/*
 * Builds a chapter's nodes along its paths and animates what a completed node has opened.
 * RefreshNodes walks the table rows, creates or reuses a node for each, and sorts out those that
 * are newly open. These stay locked until GrowPath has drawn the path up to them, after an outro
 * if there is one. A tutorial or a rating prompt may follow. The completed campaign and the node
 * to open are read from the config at set-up and then cleared, so that they act once.
 */
#include "ui/screens/campaign/map/map_paths_controller.h"

#include "app/modes/campaign_mode_config.h"
#include "app/rating/rate_my_app_util.h"
#include "app/setup.h"
#include "base/keep.h"
#include "base/log.h"
#include "base/type.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/render/splines/loft.h"
#include "engine/render/splines/loft_layer.h"
#include "engine/render/splines/loft_strip.h"
#include "engine/scene/time.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/map/map_canvas_controller.h"
#include "ui/screens/campaign/map/map_node_battle_controller.h"
#include "ui/screens/campaign/story.h"

namespace CampaignMap {

using engine::Loft;
using engine::LoftLayer;
using engine::LoftStrip;

void MapPathsController::Describe(base::Type<MapPathsController>& type)
{
    type.Base<Component>()
        .Field("PathGrowTime", &MapPathsController::PathGrowTime)
        .Field("Lofts", &MapPathsController::Lofts);
}

void MapPathsController::OnCreated()
{
    for (const Ref<LoftLayer>& layer : Lofts) {
        // The second strip is the one that PaintOf picks by index, so a layer without exactly two
        // is refused. The return also leaves the layers after it out of _lofts.
        if (layer->GetComponents<LoftStrip>().Count() != 2)
            return base::LogError("Loft layers not set up!");
        if (!layer->HasSpline())
            return base::LogError("Loft splines not set up!");
        if (const Ref<Loft> loft = layer->GetComponent<Loft>())
            _lofts.Add(loft);
        else
            base::LogError("The path '{}' has no Loft", layer->Object()->Name());
    }
}

void MapPathsController::OnEnabled()
{
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::OPEN_CAMPAIGN_NODE, this, &MapPathsController::OnOpenNodeEvent);
}

// Mirrors OnEnabled, so that a disabled map does not react to requests to open a node.
void MapPathsController::OnDisabled()
{
    GameEventsManager::Instance()->UnregisterListener(
        GameEventsConstants::OPEN_CAMPAIGN_NODE, this, &MapPathsController::OnOpenNodeEvent);
}

void MapPathsController::SetUpChapter(const Ptr<Campaign>& campaign, const Ref<MapCanvasController>& canvasController,
    const Ptr<CampaignModeConfig>& config)
{
    _canvasController = canvasController;
    _config = config;
    RefreshNodes(campaign, config->CompletedCampaign, config->CampaignToOpen);
}

void MapPathsController::RefreshNodes(
    const Ptr<Campaign>& campaign, Ptr<CampaignData> completedCampaign, std::string campaignToOpen)
{
    // The list outlives a refresh; without this, nodes opened earlier would have their paths grown
    // again.
    _unlockedNodes.clear();
    NodeRef lastSeen;
    const List<Ptr<CampaignData>> rows = Tables()->Campaign->FilterByCampaign(campaign);
    for (const Ptr<CampaignData>& row : rows) {
        // Tested before NodeFor, which indexes Lofts with the same ID.
        if (!Lofts.HasIndex(row->PathID)) {
            base::LogError("Quest has an invalid path ID: {}, {}", row->FriendlyName, row->PathID);
            continue;
        }
        const NodeRef node = NodeFor(row);
        if (!node)
            return;
        // Nodes start out locked, and those that the player has no record of stay that way. This
        // also resets reused nodes.
        node->ToggleActive(false, false);
        const Ptr<Node> playerNode = campaign->FindNode(row->Node);
        if (!playerNode)
            continue;

        node->UpdateNode(playerNode);
        // After a replay, what follows may long have been completed, and must not look new.
        if (completedCampaign && row->PreReqID == completedCampaign->ID && !playerNode->IsCompleted()) {
            // Left locked, with its stretch of path unpainted, for GrowPath to open.
            _unlockedNodes.Add(node);
        } else {
            // Later rows overwrite earlier ones on the same path: open nodes at 0.3 and then 0.6
            // leave it painted to 0.6. The first row does not set any length.
            if (row != rows.front())
                PaintOf(Lofts[row->PathID])->PathLength = row->PathPercentage;
            node->ToggleActive(true, playerNode->IsCompleted());
        }
        if (row->ID == campaignToOpen)
            OpenOnArrival(node);
        lastSeen = node;
    }

    // A newly opened node wins over the last one the player has a record of. With neither, the
    // camera stays where it is.
    if (const NodeRef focus = _unlockedNodes.IsEmpty() ? lastSeen : _unlockedNodes.back())
        _canvasController->MapCamera->FocusOn(focus->Object()->Position());

    if (completedCampaign && completedCampaign->DialogOutro) {
        // The chapter is captured by value, because the config's completed campaign is cleared
        // below, before the outro may have ended.
        Story::PlayAndHold(*completedCampaign->DialogOutro,
            Keep(this, [this, chapter = completedCampaign->Chapter] { OnOutroEnded(chapter); }));
    } else {
        ShowWhatOpened();
    }
    OnBattleComplete();
}

MapPathsController::NodeRef MapPathsController::NodeFor(const Ptr<CampaignData>& row)
{
    // Nodes are kept by row ID, so a refresh reuses them where they stand and does not set them up
    // again.
    if (const NodeRef known = _mapNodeDict.Get(row->ID))
        return known;
    const std::string path = "Gameboard/Prefabs/MapNode" + row->GetIconId();
    const NodeRef node = UIManager::Create<MapNodeBaseController>(path, Object());
    if (!node) {
        base::LogError("'{}' has no MapNodeBaseController", path);
        return {};
    }
    // The height above the path is the prefab's own, so the node has to exist before its place can
    // be worked out.
    node->Object()->SetPosition(PlaceOnPath(Lofts[row->PathID], row->PathPercentage, node));
    node->SetUpNode(row, this);
    _mapNodeDict.Set(row->ID, node);

    // The canvas lies flat, and its nodes stand up to face the camera.
    Vec3 angles = node->Object()->LocalEulerAngles();
    // A camera pitched at 50 degrees gives the node an x angle of -40.
    angles.x = _canvasController->MapCamera->Object()->LocalEulerAngles().x - 90;
    node->Object()->SetLocalEulerAngles(angles);
    return node;
}

Vec3 MapPathsController::PlaceOnPath(const Ref<LoftLayer>& layer, float fraction, const NodeRef& node) const
{
    return layer->WorldPointAt(fraction) + engine::Axis::Up * node->NodeHeight;
}

Ref<LoftStrip> MapPathsController::PaintOf(const Ref<LoftLayer>& layer) const
{
    return layer->GetComponents<LoftStrip>()[1];
}

void MapPathsController::OpenOnArrival(const NodeRef& node)
{
    // Other kinds of node are not opened on arrival, but the request is still used up below.
    const auto battle = node->GetComponent<MapNodeBattleController>();
    if (battle && _config->OpenHeroScreen)
        battle->OpenHeroScreen();
    else if (battle)
        battle->OnSelectNode();
    _config->CampaignToOpen.clear();
}

void MapPathsController::OnOpenNodeEvent(const base::Value& payload)
{
    const Ptr<CampaignData> row = payload.As<Ptr<CampaignData>>();
    // The payload may be empty, or name a node that this map has not made. A row of another
    // difficulty is ignored too.
    const NodeRef node = row ? _mapNodeDict.Get(row->ID) : nullptr;
    if (node && node->Row()->Difficulty == row->Difficulty)
        node->OnSelectNode();
}

void MapPathsController::OnOutroEnded(int chapter)
{
    // The story is held on screen after it ends, so it has to be dismissed even when the map is
    // gone.
    if (!IsAlive())
        return Story::Dismiss();
    if (!_config->NewChapterUnlocked && !_config->LastAvailableChapterComplete) {
        Story::Dismiss();
        return ShowWhatOpened();
    }
    const auto ending = New<CampaignModeConfig>();
    // Chapter 3 gives "DIALOGUE_CH3_END".
    ending->DialogueID = fmt::format("DIALOGUE_CH{}_END", chapter);
    ending->LastAvailableChapterComplete = _config->LastAvailableChapterComplete;
    // Dismiss is handed on as the callback, so the held story covers the map until the switch
    // calls it. The switch is forced because the campaign mode is already the current one.
    GameModeManager::Instance()->SetMode(GameModeType::CampaignMode, ending, Story::Dismiss, true);
    OnBattleComplete();
}

void MapPathsController::ShowWhatOpened()
{
    StartUpdatePaths();
    if (Setup::FTEEnabled)
        FTESequence();
    else
        RateMyAppUtil::Trigger();
}

void MapPathsController::StartUpdatePaths()
{
    // One routine per node, so several paths grow at the same time.
    for (const NodeRef& node : _unlockedNodes)
        StartRoutine(GrowPath(Lofts[node->Row()->PathID], node->Row()->PathPercentage, node));
    StartRoutine(UpdatePaths());
}

Routine MapPathsController::GrowPath(Ref<LoftLayer> layer, float targetLength, NodeRef nodeController)
{
    co_await While([] { return WindowsManager::Instance()->Fading(); });

    const Ref<SceneObject> spark = UIManager::Create("Gameboard/Prefabs/MapPathFX", Object());
    const Ref<LoftStrip> paint = PaintOf(layer);
    // OnCreated logs a missing Loft but lets the layer pass, so one may have to be added here.
    const Ref<Loft> loft = layer->GetOrAddComponent<Loft>();
    const float startLength = paint->PathLength;
    // Halfway through, a path going from 0.2 to 0.6 is at 0.4. A grow time of zero skips the loop
    // and goes straight to the end state.
    for (float time = 0; time < PathGrowTime;) {
        time += engine::Time::Delta();
        paint->PathLength = base::Lerp(startLength, targetLength, time / PathGrowTime);
        spark->SetPosition(PlaceOnPath(layer, paint->PathLength, nodeController));
        // Raised for a single frame at a time, so the mesh is rebuilt while the length changes and
        // not afterwards.
        loft->Rebuild = true;
        co_await NextFrame();
        loft->Rebuild = false;
    }
    Destroy(spark);
    // The last step can run past PathGrowTime, so the exact length is set here.
    paint->PathLength = targetLength;
    // The node opens before its unlock effect plays, so it can be tapped from then on.
    nodeController->ToggleActive(true, false);
    nodeController->PlayUnlockFX();
}

Routine MapPathsController::UpdatePaths()
{
    // Applies the lengths that RefreshNodes set without animation. One frame with the flag up is
    // enough, and it is then lowered to stop further rebuilding.
    for (const Ref<Loft>& loft : _lofts)
        loft->Rebuild = true;
    co_await NextFrame();
    for (const Ref<Loft>& loft : _lofts)
        loft->Rebuild = false;
}

void MapPathsController::FTESequence()
{
    // Tutorials that are not contextual come first. The first one found is started and ends the
    // search, so the rating prompt is reached when there is none.
    for (const bool contextual : {false, true}) {
        if (const std::string id = FtueManager::GetNextAvailableFTE("fte_chapter_", contextual); !id.empty())
            return FtueManager::StartFTE(id);
    }
    RateMyAppUtil::Trigger();
}

// Clears just the two one-time requests. The flags for a new or last chapter stay, as OnOutroEnded
// reads them later.
void MapPathsController::OnBattleComplete()
{
    _config->CampaignToOpen.clear();
    _config->CompletedCampaign = nullptr;
}

}  // namespace CampaignMap
