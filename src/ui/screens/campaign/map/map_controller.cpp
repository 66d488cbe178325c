/*
 * Swaps the map on show: the old canvas is destroyed, a scene is loaded, and its callback loads
 * the canvas prefab and initialises the controller inside it. Open stores the mode config that
 * chapter loads write to and that the way back is read from, so it has to run before either. A
 * chapter whose canvas cannot be loaded ends in the world map with the same completion callback.
 */
#include "ui/screens/campaign/map/map_controller.h"

#include "app/modes/campaign_mode_config.h"
#include "app/modes/main_mode_config.h"
#include "base/keep.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/campaign/map/map_canvas_chapter_controller.h"
#include "ui/screens/campaign/map/map_canvas_world_controller.h"

namespace CampaignMap {

namespace CM = ConstantsManager::CM;

REGISTER_TYPE(MapController);

void MapController::Open(const Ptr<CampaignModeConfig>& config, Action onComplete)
{
    _config = config;
    // Both values are needed: chapter 3 with difficulty -1 still leads to the world map.
    if (config->ChapterToLoad != -1 && config->DifficultyToLoad != -1)
        LoadChapterMap(config->ChapterToLoad, config->DifficultyToLoad, std::move(onComplete));
    else
        LoadWorldMap(std::move(onComplete));
}

void MapController::LoadChapterMap(int chapter, int difficulty, Action onComplete)
{
    // Written back because callers can come here without Open, and the canvas is initialised from
    // this config.
    _config->ChapterToLoad = chapter;
    _config->DifficultyToLoad = difficulty;
    // The number is padded to two digits, so chapter 3 loads
    // "Chapter_Map_03_merged_Bundle/Chapter_Map_03_merged".
    ReplaceScene(fmt::format("Chapter_Map_{0:02}_merged_Bundle/Chapter_Map_{0:02}_merged", chapter), [=, this] {
        for (const char* popup : {CM::NODE_POPUP_TEMPLATE, CM::NODE_HERO_POPUP_TEMPLATE})
            UIManager::LoadPrefab(popup, false);
        _mapCanvas = UIManager::LoadPrefab(fmt::format("{}{:02}", CM::GAME_MAP_TEMPLATE, chapter));
        if (!_mapCanvas)
            return FallBackToWorldMap(onComplete);
        _mapCanvas->GetComponentInChildren<MapCanvasChapterController>()->Init(this, _config, onComplete);
    });
}

void MapController::LoadWorldMap(Action onComplete)
{
    ReplaceScene(CM::WORLD_MAP_SCENE, [=, this] {
        _mapCanvas = UIManager::LoadPrefab(CM::WORLD_MAP_TEMPLATE);
        _mapCanvas->GetComponentInChildren<MapCanvasWorldController>()->Init(this, onComplete);
    });
}

void MapController::FallBackToWorldMap(Action onComplete)
{
    // LoadChapterMap has already written the failed chapter into the config, so the selection is
    // reset before the world map loads.
    ResetSelection();
    LoadWorldMap(std::move(onComplete));
}

void MapController::ReplaceScene(std::string sceneId, Action onLoaded)
{
    Destroy(_mapCanvas);
    AssetManager::Instance()->LoadScene(std::move(sceneId), Keep(this, [this, onLoaded = std::move(onLoaded)] {
        if (IsAlive())
            onLoaded();
    }));
}

void MapController::OnLoadPrevMode(Action onFade) const
{
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    // The title screen is not returned to. The hub takes its place, with a fresh config instead of
    // the stored one.
    if (_config->PrevModeType == GameModeType::TitleScreenMode)
        return modes->SetMode(GameModeType::MainMode, New<MainModeConfig>(), std::move(onFade));
    // The way back may lead to another map, and a switch to the current mode only happens when it is forced.
    const bool toAnotherMap = _config->PrevModeType == GameModeType::CampaignMode;
    modes->SetMode(_config->PrevModeType, _config->PrevModeData, std::move(onFade), toAnotherMap);
}

void MapController::ResetSelection()
{
    _config->Reset();
}

}  // namespace CampaignMap
