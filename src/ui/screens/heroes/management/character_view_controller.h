#pragma once

#include "base/ordered_map.h"
#include "client/data/model/heroes/character.h"
#include "engine/scene/component.h"
#include "fx/listeners/fx_evo_listener.h"
#include "presentation/camera/super_cam_listener.h"

namespace engine {
class AnimationClip;
}

/// Shows a hero's figure in hero management, and owns the camera that films it.
class CharacterViewController : public Component, public IEvolutionView, public ISuperCamListener {
public:
    /// The move that a hero makes while evolving.
    struct EvoInfo {
        Ptr<engine::AnimationClip> Clip;
        std::string MoveID;
    };

    static void Describe(base::Type<CharacterViewController>& type);

    /// -1 shows the hero's own evolution. One that is not reached yet stands in the dark.
    void OnCharacterSelected(const Ptr<Character>& character, int evoLevel);
    /// The record already holds the new evolution.
    void OnCharacterEvolved(const Ptr<Character>& character, std::function<void()> onSequenceComplete);
    /// By so many degrees.
    void RotateModel(float value);
    void SwapCurrentModelWithNext() override;

    Ref<SceneObject> CurrentModel() const { return _currentModel; }

    Ref<SceneObject> ModelContainer;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void PreloadEvolutionMoves();
    Ref<SceneObject> CreateModel(const Ref<SceneObject>& original, bool visible);
    void ShowModel(const Ref<SceneObject>& original, bool reached);
    void ClearModels();
    void PlayEvolution(const std::string& heroId);
    Routine FidgetNowAndThen();

    std::string _idleSequence;
    /// Replaced by evolutions, and hidden, but perhaps still playing their move.
    List<Ref<SceneObject>> _previousModels;
    Ref<SceneObject> _currentModel;
    Ref<SceneObject> _nextModel;
    OrderedMap<std::string, EvoInfo> _evolutionMoves;
    Vec3 _startAngle;
    RoutineHandle _idleRoutine;
};
