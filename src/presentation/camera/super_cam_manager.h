#pragma once

#include "base/event.h"
#include "engine/render/lens_flare_batch.h"
#include "engine/scene/singleton.h"
#include "presentation/camera/super_cam_controller.h"
#include "presentation/camera/super_cam_listener.h"
#include "presentation/camera/super_cam_target.h"

/// Owns the camera rig of every 3D view and the sequence that it plays, and keeps the targets of both sides.
/// Without a manager the static operations do nothing, and the getters give empty values.
class SuperCamManager : public Singleton<SuperCamManager> {
public:
    using CameraEvents = ::CameraEvents;
    using PlayerTypes = SuperCamCommon::PlayerTypes;
    using Objects = SuperCamController::Objects;
    /// Takes the sequence, or nothing. It is dropped uncalled when another sequence replaces its own.
    using Completion = Delegate<Ref<SuperCamSequence>>;

    static constexpr char DEFAULT_IDLE_SEQUENCE[] = "s_battle_idle_default";
    static constexpr char PVP_IDLE_SEQUENCE[] = "s_battle_idle_pvp";

    /// Creates the rig and starts the idle sequence, if one is named. A rig that exists is returned unchanged.
    static Ref<SuperCamController> InitializeCamera(
        const Ref<SceneObject>& container, std::string_view idleSequence, bool useGlobalSettings);
    static Ref<SuperCamController> MainCamera();
    static bool UseGlobalSettings();
    static void ToggleLensFlare(bool active);

    /// The idle sequence follows whenever a sequence that neither loops nor holds has ended.
    static void SetIdleSequence(std::string_view name, bool autoPlay);
    static void PlaySequence(std::string_view name, Completion onComplete = {});
    static void PlaySequence(const Ref<SuperCamSequence>& sequence, Completion onComplete = {});
    /// Completes the sequence and leaves the camera where it is.
    static void StopSequence();

    static Ref<SuperCamSequence> IdleSequence();
    static bool PlayingSequence();
    /// Also true when there is neither a current nor an idle sequence.
    static bool PlayingIdle();
    static bool SequenceComplete();
    /// 0 for the idle sequence.
    static float RemainingPlayTime();

    static void RegisterForEvents(const Ref<ISuperCamListener>& listener);
    static void UnregisterForEvents(const Ref<ISuperCamListener>& listener);

    /// The forms that take an object use its own `SuperCamTarget`, and that target's side.
    static void AddTarget(const Ref<SceneObject>& object);
    static void AddTarget(const Ref<SuperCamTarget>& target, PlayerTypes targetType);
    static void RemoveTarget(const Ref<SceneObject>& object);
    static void RemoveTarget(const Ref<SuperCamTarget>& target, PlayerTypes playerType);
    /// Moves the targets on or below these objects to that side.
    static void SetTargets(const Objects& targets, PlayerTypes playerType, bool clear);
    static void InitTargets(const Objects& playerTargets, const Objects& opponentTargets);
    static void ClearTargets();
    static List<Ref<SuperCamTarget>> PlayerTargets();
    static List<Ref<SuperCamTarget>> OpponentTargets();

    /// The camera as it was when the current sequence began.
    bool HasPreviousSequence() const { return _hasPreviousSequence; }
    Vec3 MoveStart() const { return _moveStart; }
    Vec3 LookStart() const { return _lookStart; }
    float FOVStart() const { return _fovStart; }
    float RollStart() const { return _rollStart; }

protected:
    void Tick() override { InternalUpdateCamera(engine::Time::Delta()); }

private:
    /// The first under the rig.
    static Ref<engine::LensFlareBatch> FlareBatch();

    /// The targets of one side, and their bones in the same order.
    struct Side {
        List<Ref<SuperCamTarget>> Targets;
        Objects Bones;
    };

    /// Null without a manager, and for a value that names no side.
    static Side* FindSide(PlayerTypes type);

    void InternalPlaySequence(const Ref<SuperCamSequence>& sequence, Completion onComplete);
    void InternalStopSequence();
    void InternalMarkSequenceComplete();
    void InternalUpdateCamera(float delta);
    void InternalClearTargetsForBothSides();
    void Post(CameraEvents eventType);
    void Post(CameraEvents eventType, SuperCamEventArgs args);

    void HandOver(const SuperCamSequence& incoming);
    void Hold();
    void EndSequence();

    Ref<SuperCamController> _mainCamera;
    bool _useGlobalSettings = false;

    Ref<SuperCamSequence> _idleSequence;
    Ref<SuperCamSequence> _currentSequence;
    bool _playingSequence = false;
    bool _holdingSequence = false;
    bool _sequenceComplete = false;
    float _time = 0;
    Completion _onSequenceComplete;
    Event<const SuperCamEventArgs&> _onCamEvent;

    Side _playerTargets;
    Side _opponentTargets;

    bool _hasPreviousSequence = false;
    Vec3 _moveStart;
    Vec3 _lookStart;
    float _fovStart = 0;
    float _rollStart = 0;
};
