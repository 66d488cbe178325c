/*
 * Builds the map of one chapter under this canvas and leads back to the world map. Init requests
 * the nodes, and the reply goes on to SetUpChapter, which creates the map, wires up its paths and
 * the top bar, and then reports completion. When the nodes or the paths can't be had, onComplete
 * is handed to the fallback instead. BackToWorld unhooks the button and swaps the maps behind the
 * loading view.
 */
#include "ui/screens/campaign/map/map_canvas_chapter_controller.h"

#include "app/modes/campaign_mode_config.h"
#include "base/keep.h"
#include "base/log.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "core/game_events_manager.h"
#include "engine/ui/widgets/button.h"
#include "progression/campaign_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/map/map_controller.h"
#include "ui/screens/campaign/map/map_paths_controller.h"
#include "ui/screens/hub/home/global_top_bar_controller.h"

namespace CampaignMap {

namespace CM = ConstantsManager::CM;

void MapCanvasChapterController::Describe(base::Type<MapCanvasChapterController>& type)
{
    type.Base<MapCanvasController>();
}

void MapCanvasChapterController::Init(
    const Ref<MapController>& mapController, const Ptr<CampaignModeConfig>& config, Action onComplete)
{
    _mapController = mapController;
    CampaignManager::Instance()->GetNodesForChapterAndDifficulty(config->ChapterToLoad, config->DifficultyToLoad,
        Keep(this, [=, this](Ptr<ResponseError> error, Ptr<Campaign> campaign) {
            // The reply may arrive after this canvas has been destroyed, and then nothing is set
            // up.
            if (!IsAlive())
                return;
            if (error || !campaign)
                return _mapController->FallBackToWorldMap(onComplete);
            SetUpChapter(config, onComplete);
            GameEventsManager::Instance()->BroadcastMessage("FTE_CHAPTERMAP_ON_REVEAL");
        }));
}

void MapCanvasChapterController::SetUpChapter(const Ptr<CampaignModeConfig>& config, const Action& onComplete)
{
    // The number is padded to two digits, so chapter 3 loads ChapterMap_03.
    _chapterMap
        = UIManager::Create(fmt::format("Gameboard/ChapterMaps/ChapterMap_{:02}", config->ChapterToLoad), Object());
    const auto paths = _chapterMap ? _chapterMap->GetComponent<MapPathsController>() : nullptr;
    // Covers both a map that could not be created and one without the component.
    if (!paths) {
        base::LogError("MapPathsController script must be attached to the chapter objects!");
        return _mapController->FallBackToWorldMap(onComplete);
    }
    paths->SetUpChapter(CampaignManager::Instance()->CurrentChapter(), this, config);

    _topBar = GlobalTopBarController::OpenTopBar(CM::GLOBAL_TOP_BAR_TEMPLATE);
    if (_topBar && _topBar->BackButton)
        _topBar->BackButton->Clicked.Add(this, &MapCanvasChapterController::BackToWorld);
    ToggleTopBarButtons(true);
    // Comes last, so that the caller hears of it only once the paths and the top bar are in place.
    onComplete();
}

void MapCanvasChapterController::BackToWorld()
{
    // Unhooked before the fade starts, so that another tap during the fade can't begin a second
    // one.
    if (_topBar && _topBar->BackButton)
        _topBar->BackButton->Clicked.Remove(this, &MapCanvasChapterController::BackToWorld);
    _mapController->ResetSelection();
    // While this is set, the base class's Tick moves the camera back, so the map recedes during
    // the fade.
    _zoomCameraOut = true;
    WindowsManager::Instance()->FadeOutToLoadingView(Keep(this, [this] {
        _zoomCameraOut = false;
        ToggleTopBarButtons(false);
        // Tested again, because the map controller may have gone while the screen was fading.
        if (_mapController)
            _mapController->LoadWorldMap([] { WindowsManager::Instance()->FadeInFromLoadingView(); });
    }));
}

void MapCanvasChapterController::ToggleTopBarButtons(bool on) const
{
    if (!_topBar)
        return;
    _topBar->ToggleHubButton(on);
    _topBar->ToggleGachaButton(on);
    _topBar->ToggleChapterButtons(on);
}

}  // namespace CampaignMap
