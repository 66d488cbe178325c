/*
 * Draws one wave of an event road: enemy icons, wave number, checkpoint reward, hazard title and a
 * state clip. Init stores the config first, because ShowEnemies and ShowState read it from the
 * member. Winning a wave is played separately by PlayCompleteAnimation, which resets the same
 * objects as ShowState before it starts its clip in a routine.
 */
#include "ui/screens/campaign/event/rodevov_erez_wave_cell_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "battle/rules/hazards/hazard_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/tables/battle/battle_data.h"
#include "core/animator_extension.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/aspect_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/campaign/event/event_text.h"
#include "ui/screens/campaign/popups/node_popup_enemies_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

// The chapter number completes the path, so chapter 3 loads "rainbow_3".
constexpr auto MapIconPath = "UI/CommonIcons/MapIcons/rainbow_";
constexpr float EnemyMinWidth = 55;
constexpr int CheckpointMark = 5;

// Returns the component the object already has and adds one only if it is missing, so a template
// that brings its own doesn't end up with two.
template<class T>
Ref<T> Ensure(const Ref<SceneObject>& object)
{
    const Ref<T> found = object->GetComponent<T>();
    return found ? found : object->AddComponent<T>();
}

}  // namespace

REGISTER_TYPE(RodevovErezWaveCellController);

void RodevovErezWaveCellController::Describe(base::Type<RodevovErezWaveCellController>& type)
{
    using Cell = RodevovErezWaveCellController;
    type.Base<ScrollViewCell>()
        .Field("EnemyContainer", &Cell::EnemyContainer)
        .Field("StateAnim", &Cell::StateAnim)
        .Field("Icon", &Cell::Icon)
        .Field("WaveText", &Cell::WaveText)
        .Field("RewardText", &Cell::RewardText)
        .OptionalField("ModifierText", &Cell::ModifierText)
        .Field("AnimResetObjects", &Cell::AnimResetObjects);
}

void RodevovErezWaveCellController::Init(const Config& config)
{
    _config = config;
    ShowEnemies();
    ShowState();
    WaveText->SetText(EventText::Wave(config.Wave));
    const Ptr<CampaignData>& row = config.CampaignData;
    if (!row)
        return;
    Icon->SetSprite(UIManager::LoadSprite(MapIconPath + std::to_string(row->Chapter)));
    // A wave counts as a checkpoint when its row has guaranteed bronze. Only the first entry of
    // that list is shown as the reward.
    const bool isCheckpoint = !row->GuaranteedBronze.IsEmpty();
    RewardText->Object()->SetActive(isCheckpoint);
    if (!isCheckpoint)
        return RewardText->SetText("");
    // Replaces the plain wave text set above with the same text behind an inline mark.
    WaveText->SetText(Format(CM::INLINE_CURRENCY_TEXT, CheckpointMark) + " " + EventText::Wave(config.Wave));
    RewardText->SetText(EventText::Prisms(row->GuaranteedBronze.front().GetValue()));
}

void RodevovErezWaveCellController::ShowEnemies()
{
    const Ptr<BattleData> battle = _config.CampaignData ? _config.CampaignData->GetBattle() : nullptr;
    if (!battle)
        return;
    const List<Ref<SceneObject>> old = EnemyContainer->Children();
    // Goes from the last child to the first, so a removal can't shift the entries still to be
    // visited.
    for (int i = old.Count() - 1; i >= 0; --i)
        Destroy(old[i]);

    const float rowHeight = engine::RectTransform::Of(EnemyContainer)->Height();
    // Enemies are grouped first, so there is one cell per group and not one per enemy.
    for (const EnemyConfig& group : NodePopupEnemiesController::Group(battle->Enemies())) {
        const auto cell = UIManager::Create<ItemCellWidgetController>(CM::ENEMY_CELL_WIDGET_TEMPLATE, EnemyContainer);
        if (!cell)
            continue;
        // The width follows the height. With a row 120 high the preferred size is 120 by 120, and
        // the layout element's minimum width stays at 55.
        Ensure<engine::AspectFitter>(cell->Object())->SetMode(engine::AspectMode::HeightControlsWidth);
        const Ref<engine::LayoutElement> size = Ensure<engine::LayoutElement>(cell->Object());
        size->SetMinWidth(EnemyMinWidth);
        // Square, and as tall as the row, which would otherwise keep the template's size.
        size->SetPreferredWidth(rowHeight);
        size->SetPreferredHeight(rowHeight);
        cell->Init(group);
    }

    if (!ModifierText)
        return;
    // Cleared before the hazards are checked, so a cell used again for a wave without them doesn't
    // keep an old title. With several hazards only the first title appears.
    ModifierText->SetText("");
    if (!battle->Hazards.IsEmpty()) {
        const List<std::string> titles = HazardManager::GetHazardLocalizedTitles(battle->Hazards, true);
        if (!titles.IsEmpty())
            ModifierText->SetText(titles.front());
    }
}

void RodevovErezWaveCellController::ShowState()
{
    // The old clip is stopped before the objects are switched off, so it can't turn them on again.
    // The new clip then starts from a clean state.
    StateAnim->Stop();
    for (const Ref<SceneObject>& object : AnimResetObjects) {
        if (object)
            object->SetActive(false);
    }
    // Locked wins over completed: a wave marked completed but not unlocked still plays the locked
    // clip. The completed state uses the immediate clip, while the full one is left to
    // PlayCompleteAnimation.
    const char* clip = !_config.Unlocked ? ANIM_LOCKED : _config.Completed ? ANIM_COMPLETE_IMMEDIATE : ANIM_ACTIVE;
    StateAnim->Play(clip);
}

void RodevovErezWaveCellController::PlayCompleteAnimation(Action onComplete)
{
    StateAnim->Stop();
    for (const Ref<SceneObject>& object : AnimResetObjects) {
        if (object)
            object->SetActive(false);
    }
    StartRoutine(PlayClip(ANIM_COMPLETE, std::move(onComplete)));
}

// The name and callback are taken by value because the routine outlives the call that starts it. A
// reference to the temporary string would dangle after the first suspension.
Routine RodevovErezWaveCellController::PlayClip(std::string name, Action onComplete)
{
    co_await AnimatorExtension::PlayWithCallback(StateAnim, name);
    if (onComplete)
        onComplete();
}

}  // namespace UI
