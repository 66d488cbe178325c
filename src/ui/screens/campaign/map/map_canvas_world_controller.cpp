/*
 * Runs the map on which chapters are picked. Init numbers the chapter objects, hooks up the back
 * button, and brings the newest open chapter into view, after a dialogue if there is one to play.
 * While the map is dragged the chapters don't react, and Tick switches them on again afterwards. A
 * pick fades to the loading view before the chapter's map is loaded.
 */
#include "ui/screens/campaign/map/map_canvas_world_controller.h"

#include "app/modes/campaign_mode_config.h"
#include "base/keep.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/tables/progress/dialogue_data.h"
#include "core/game_events_manager.h"
#include "engine/ui/widgets/button.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/map/map_controller.h"
#include "ui/screens/campaign/map/map_object_controller.h"
#include "ui/screens/campaign/story.h"
#include "ui/screens/hub/home/global_top_bar_controller.h"

namespace CampaignMap {

namespace CM = ConstantsManager::CM;

void MapCanvasWorldController::Describe(base::Type<MapCanvasWorldController>& type)
{
    type.Base<MapCanvasController>()
        .Field("ChapterObjects", &MapCanvasWorldController::ChapterObjects)
        .Field("LockedNodesBrightness", &MapCanvasWorldController::LockedNodesBrightness);
}

void MapCanvasWorldController::Init(const Ref<MapController>& mapController, const std::function<void()>& onComplete)
{
    _mapController = mapController;
    // Chapters count from 1, so the object at index 0 becomes chapter 1.
    for (int i = 0; i < ChapterObjects.Count(); ++i)
        ChapterObjects[i]->SetUpMapObject(i + 1, this, LockedNodesBrightness);

    _topBar = GlobalTopBarController::OpenTopBar(CM::GLOBAL_TOP_BAR_TEMPLATE);
    if (_topBar && _topBar->BackButton)
        _topBar->BackButton->Clicked.Add(this, &MapCanvasWorldController::OnBackButton);

    const std::string dialogue = mapController->ModeConfig()->DialogueID;
    // Without a dialogue the focus comes at once, and with one it waits for the story to end. An
    // ID that has no sequence leads to neither. In all three cases onComplete runs right away,
    // without waiting for the story.
    if (dialogue.empty()) {
        FocusOnNewestChapter();
    } else if (!Tables()->Dialogue->GetDialogueSequence(dialogue).IsEmpty()) {
        Story::Play(dialogue, Keep(this, [this] {
            if (IsAlive())
                FocusOnNewestChapter();
        }));
        mapController->ResetSelection();
    }
    onComplete();
    GameEventsManager::Instance()->BroadcastMessage("FTE_WORLDMAP_ON_LOAD");
}

void MapCanvasWorldController::FocusOnNewestChapter()
{
    // Goes from the last chapter to the first: with 1 to 3 of five available, it passes 5 and 4
    // and stops at 3, the only one made to glow. If none is available, the camera stays put.
    for (const Ref<MapObjectController>& chapter : ChapterObjects | std::views::reverse) {
        if (chapter->Available()) {
            chapter->GlowObject->SetActive(true);
            return MapCamera->FocusOn(chapter->Object()->Position());
        }
    }
}

void MapCanvasWorldController::Tick()
{
    MapCanvasController::Tick();
    // Polls only while the buttons are off, to notice the end of the drag. The start of a drag is
    // noticed by whichever call to IsDragging comes first.
    if (!_allowInput)
        IsDragging();
}

bool MapCanvasWorldController::IsDragging()
{
    const bool dragging = MapCamera->IsDragging();
    // Equal values mean that the buttons are out of step with the drag, so the chapters are
    // updated only when a drag starts or ends.
    if (_allowInput == dragging) {
        _allowInput = !dragging;
        for (const Ref<MapObjectController>& chapter : ChapterObjects)
            chapter->SetInteractable(_allowInput);
    }
    return dragging;
}

void MapCanvasWorldController::OnChapterSelected(int chapter, int difficulty)
{
    // Keeps a drag that ends on a chapter from opening it.
    if (IsDragging())
        return;
    _zoomCameraIn = true;
    AudioManager::PlaySound("ui_click");
    WindowsManager::Instance()->FadeOutToLoadingView(Keep(this, [=, this] {
        _zoomCameraIn = false;
        // The map controller may have gone by the time the fade is over.
        if (_mapController)
            _mapController->LoadChapterMap(
                chapter, difficulty, [] { WindowsManager::Instance()->FadeInFromLoadingView(); });
    }));
}

void MapCanvasWorldController::OnBackButton()
{
    _mapController->OnLoadPrevMode({});
}

void MapCanvasWorldController::OnDestroyed()
{
    MapCanvasController::OnDestroyed();
    // The top bar may already be gone. If it is still there, the handler has to come off, or a
    // later click would call into a destroyed canvas.
    if (_topBar && _topBar->BackButton)
        _topBar->BackButton->Clicked.Remove(this, &MapCanvasWorldController::OnBackButton);
}

}  // namespace CampaignMap
