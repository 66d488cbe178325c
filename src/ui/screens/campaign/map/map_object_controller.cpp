/*
 * Shows a chapter as open or locked on the world map and answers taps on it. SetUpMapObject asks
 * the campaign manager whether the chapter is unlocked, keeps the answer and applies the look. A
 * tap then shows a notice, passes the chapter to the world canvas at the first difficulty, or does
 * nothing.
 */
#include "ui/screens/campaign/map/map_object_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/constant_data.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "progression/campaign_manager.h"
#include "ui/framework/widgets/display/ui_material_controller.h"
#include "ui/framework/windows/alert.h"
#include "ui/screens/campaign/map/map_canvas_world_controller.h"

namespace CampaignMap {

namespace CM = ConstantsManager::CM;

void MapObjectController::Describe(base::Type<MapObjectController>& type)
{
    type.Base<Component>()
        .Field("GlowObject", &MapObjectController::GlowObject)
        .Field("IconImage", &MapObjectController::IconImage)
        .Field("NameObject", &MapObjectController::NameObject)
        .Field("LockObject", &MapObjectController::LockObject)
        .Method("SelectChapter", &MapObjectController::SelectChapter);
}

void MapObjectController::SetUpMapObject(
    int chapter, const Ref<MapCanvasWorldController>& mapCanvas, float lockedBrightness)
{
    _chapter = chapter;
    _mapCanvas = mapCanvas;
    _lockedBrightness = lockedBrightness;
    // SetInteractable uses this button without a check, so set-up has to run first and the object
    // needs a button at or below it.
    _button = GetComponentInChildren<engine::Button>();
    _available = CampaignManager::Instance()->IsChapterUnlocked(chapter);
    ToggleAvailability(_available);
}

void MapObjectController::ToggleAvailability(bool available)
{
    _locked = !available;
    NameObject->SetActive(available);
    LockObject->SetActive(_locked);
    // An icon without a material controller keeps its look; the name and the lock have already
    // been switched.
    if (const auto material = IconImage->GetComponent<UIMaterialController>()) {
        material->SetDesaturation(available ? 0 : 1);
        // Zero leaves an open chapter's brightness unchanged, while a locked one gets the value
        // given at set-up.
        material->brightness = available ? 0 : _lockedBrightness;
    }
}

void MapObjectController::SetInteractable(bool interactable)
{
    if (!_locked)
        _button->SetInteractable(interactable);
}

void MapObjectController::SelectChapter()
{
    constexpr int FirstDifficulty = 1;
    // This is tested before the unlock state. With a maximum of 10, chapter 11 shows the notice
    // even when locked, while a locked chapter 12 does nothing.
    if (_chapter == Tables()->Constants->GetIntConstant("max_chapters_available") + 1) {
        Alert::Show({.Title = Format(Localize("ID_2_2_8_HEADER"), _chapter),
            .Message = Localize("ID_2_2_8_DESCRIPTION"),
            .PrefabName = CM::CHAPTER_UNAVAILABLE_TEMPLATE,
            .UILayer = UILayer::POPUP});
    } else if (_available) {
        _mapCanvas->OnChapterSelected(_chapter, FirstDifficulty);
    }
}

}  // namespace CampaignMap
