/*
 * Puts a hero's model on the stage, lets it fidget, and plays the change to a new evolution.
 * Selecting a hero loads the model asynchronously, and `ShowModel` then replaces whatever stood
 * there. Evolving instead loads the new model hidden into `_nextModel`, plays the move on both
 * models, and waits for `SwapCurrentModelWithNext` to exchange them. Models that were swapped out
 * stay in `_previousModels` until `ClearModels` destroys them. The camera's idle sequence is
 * started on creation and again after each evolution.
 */
#include "ui/screens/heroes/management/character_view_controller.h"

#include "base/keep.h"
#include "base/text.h"
#include "base/type.h"
#include "battle/rules/utility/character_models.h"
#include "client/data/tables/battle/character_data.h"
#include "client/data/tables/battle/evolution_data.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/layers.h"
#include "engine/render/renderer.h"
#include "fx/actor/actor_animation_control.h"
#include "fx/core/fx_manager.h"
#include "fx/core/move.h"
#include "fx/props/fx_prop_controller.h"
#include "presentation/audio/audio_emitter.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/super_cam_manager.h"
#include "presentation/camera/super_cam_utility.h"
#include "presentation/render/render_globals.h"
#include "progression/character_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace {

constexpr float SecondsBetweenFidgets = 3;
constexpr float EvolutionSeconds = 1.5f;

// Switches the renderers and not the object itself, so a hidden model stays active and can go on
// animating.
void SetVisible(const Ref<SceneObject>& model, bool visible)
{
    for (const auto& renderer : model->GetComponentsInChildren<engine::Renderer>())
        renderer->SetEnabled(visible);
}

void SetPropsEnabled(const Ref<SceneObject>& model, bool enabled)
{
    if (const auto props = model->GetComponent<FXPropController>())
        props->SetEnabled(enabled);
}

Ref<ActorAnimationControl> AnimationOf(const Ref<SceneObject>& model)
{
    return model ? model->GetComponent<ActorAnimationControl>() : nullptr;
}

// Puts the hero's own clip in place of "DefaultEvo" before playing "evo", so the order of the two
// calls matters. A model without animation control is skipped.
void PlayEvo(const Ref<SceneObject>& model, const Ptr<engine::AnimationClip>& clip, const std::string& move)
{
    if (const auto animation = AnimationOf(model)) {
        animation->ReplaceClip(clip, "DefaultEvo");
        animation->Play("evo", move);
    }
}

// Looks for an emitter by name, since no handle to the sound is kept: the first whose object name
// contains "timeout" is stopped.
void StopFidgetSound()
{
    const auto emitter = engine::FindComponents<AudioEmitter>().Find(
        [](const auto& each) { return each->Object()->Name().find("timeout") != std::string::npos; });
    if (emitter && AudioManager::Instance())
        AudioManager::Instance()->StopFromName(emitter->Object()->Name());
}

void LightCharacters(bool on)
{
    if (const auto globals = RenderGlobals::Instance())
        globals->SetTurnOffCharacterLights(!on);
}

}  // namespace

void CharacterViewController::Describe(base::Type<CharacterViewController>& type)
{
    type.Base<Component>().Field("ModelContainer", &CharacterViewController::ModelContainer);
}

void CharacterViewController::OnCreated()
{
    AddComponent<FXEvoListener>();
    PreloadEvolutionMoves();

    SuperCamManager::InitializeCamera({}, {}, false);
    SuperCamManager::RegisterForEvents(this);
    // Kept in a field because `OnCharacterEvolved` plays the same sequence again. On a 4:3 screen
    // it becomes "s_character_management_screen_4_3".
    _idleSequence = "s_character_management_screen";
    if (WindowsManager::Instance()->GetScreenRatio() == ScreenRatio::RATIO_4_3)
        _idleSequence += "_4_3";
    SuperCamManager::PlaySequence(_idleSequence);
}

void CharacterViewController::OnDestroyed()
{
    SuperCamUtility::DestroySuperCam();
    ClearModels();
    // The light switch is global and may have been left off by an unreached evolution, so it is
    // turned back on for whatever is shown next.
    LightCharacters(true);
}

// Gathers each hero's evolution clip and move name ahead of time, so that `PlayEvolution` has
// nothing to load. A hero without evolution data, or whose move cannot be loaded, gets no entry
// and later changes model without a move.
void CharacterViewController::PreloadEvolutionMoves()
{
    for (const Ptr<Character>& hero : CharacterManager::Instance()->Characters()) {
        if (!hero->GetEvolutionData())
            continue;
        const std::string id = "m_" + hero->GetCharacterData()->ID + "_upgrade_evo_2";
        if (const Ref<Move> move = FXManager::Instance()->PreloadMove(id, AssetStorage::TEMPORARY))
            _evolutionMoves.Set(hero->ID, {move->targetAnim, move->Object()->Name()});
    }
}

void CharacterViewController::OnCharacterSelected(const Ptr<Character>& character, int evoLevel)
{
    // An instance's name carries "(Clone)" after that of its original, so it is stripped before
    // comparing. Choosing the model already on stage thus neither reloads it nor resets its
    // rotation.
    if (_currentModel
        && base::Replace(_currentModel->Name(), "(Clone)", "") == GameplayUtility::GetEvoModel(character, evoLevel))
        return;
    // For a hero at evolution 1, asking for 2 gives false and a dark stage. The value -1 passes
    // for any level from 0 up.
    const bool reached = evoLevel <= character->GetEvolutionData()->Level;
    GameplayUtility::LoadCharacterModelAsync(character, evoLevel,
        WhileAlive(this, [this, reached](Ref<SceneObject> original) { ShowModel(original, reached); }));
}

void CharacterViewController::ShowModel(const Ref<SceneObject>& original, bool reached)
{
    // The lights change only now that the load has finished, so the old model is not lit or
    // darkened for the new one's sake.
    LightCharacters(reached);
    ClearModels();
    if (original) {
        _currentModel = CreateModel(original, true);
        // Remembered so that an evolution can start from this angle after the player has turned
        // the model.
        _startAngle = _currentModel->LocalEulerAngles();
    }
    // Restarting gives the new model a full pause before its first fidget. It also drops a loop
    // that may still be waiting for the destroyed model's animation to finish.
    _idleRoutine.Stop();
    _idleRoutine = StartRoutine(FidgetNowAndThen());
}

// Props start disabled even on a visible model; the swap after an evolution enables them. Inactive
// renderers get the layer too, so parts that are switched on later are already on it.
Ref<SceneObject> CharacterViewController::CreateModel(const Ref<SceneObject>& original, bool visible)
{
    const Ref<SceneObject> model = Instantiate(original, ModelContainer);
    SetPropsEnabled(model, false);
    const int layer = engine::LayerNamed("Character").value();
    for (const auto& renderer : model->GetComponentsInChildren<engine::Renderer>(engine::IncludeInactive))
        renderer->Object()->SetLayer(layer);
    if (!visible)
        SetVisible(model, false);
    return model;
}

void CharacterViewController::ClearModels()
{
    // `std::exchange` empties each field before its model is destroyed, so none of them goes on
    // referring to a model that is gone.
    for (const Ref<SceneObject>& model : std::exchange(_previousModels, {}))
        Destroy(model);
    Destroy(std::exchange(_currentModel, nullptr));
    Destroy(std::exchange(_nextModel, nullptr));
    StopFidgetSound();
}

Routine CharacterViewController::FidgetNowAndThen()
{
    while (true) {
        co_await Seconds(SecondsBetweenFidgets);
        const Ref<ActorAnimationControl> animation = AnimationOf(_currentModel);
        if (!animation)
            continue;
        // The flag is shared because the animation may call back after this routine has been
        // stopped, when a local variable would no longer exist.
        const auto done = std::make_shared<bool>();
        animation->Play("idle_timeout", {}, [done](const std::string&) { *done = true; });
        // Waiting for the end keeps fidgets from overlapping: the pause runs from the end of one
        // to the start of the next.
        while (!*done)
            co_await NextFrame();
    }
}

void CharacterViewController::RotateModel(float value)
{
    if (_currentModel)
        _currentModel->Rotate({0, value, 0});
}

void CharacterViewController::OnCharacterEvolved(
    const Ptr<Character>& character, std::function<void()> onSequenceComplete)
{
    if (_currentModel)
        _currentModel->SetLocalEulerAngles(_startAngle);
    // Ends the fidget loop, which could otherwise start "idle_timeout" in the middle of the
    // evolution move.
    StopAllRoutines();

    GameplayUtility::LoadCharacterModelAsync(
        character, -1, WhileAlive(this, [this, heroId = character->ID, onSequenceComplete](Ref<SceneObject> original) {
            // Timed from the end of the load, and set up before the model is checked, so the
            // camera returns and the caller is told even if no model could be loaded.
            CallAfter(EvolutionSeconds, [this, onSequenceComplete] {
                SuperCamManager::PlaySequence(_idleSequence);
                onSequenceComplete();
            });
            if (original) {
                _nextModel = CreateModel(original, false);
                PlayEvolution(heroId);
            }
        }));
}

void CharacterViewController::PlayEvolution(const std::string& heroId)
{
    // It is the current model's move that calls for the swap.
    if (!_evolutionMoves.Contains(heroId) || !AnimationOf(_currentModel))
        return SwapCurrentModelWithNext();
    const EvoInfo move = _evolutionMoves.Get(heroId);
    PlayEvo(_currentModel, move.Clip, move.MoveID);
    // The hidden model plays the same clip in step with the visible one, so the swap can happen in
    // mid-movement. Its move ID is empty, which leaves the move itself to the current model.
    PlayEvo(_nextModel, move.Clip, {});
}

void CharacterViewController::SwapCurrentModelWithNext()
{
    // With no model waiting, as on a second call for the same evolution, the current one is kept.
    if (!_nextModel)
        return;
    if (_currentModel) {
        SetVisible(_currentModel, false);
        SetPropsEnabled(_currentModel, false);
        // Stored before `_currentModel` is overwritten, as this list is then what `ClearModels`
        // uses to find and destroy it.
        _previousModels.Add(_currentModel);
    }
    _currentModel = std::exchange(_nextModel, nullptr);
    SetVisible(_currentModel, true);
    SetPropsEnabled(_currentModel, true);
}
