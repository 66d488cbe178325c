/*
 * Plays one sequence at a time on a single rig. Each tick hands the controller the elapsed
 * fraction and the bones of both sides, then advances the clock. Every start goes through
 * InternalPlaySequence, and every completion through InternalMarkSequenceComplete, which calls the
 * completion callback before it posts the event. Callbacks and listeners may start another
 * sequence from inside these calls, so state is updated before they run and checked again
 * afterwards. Until InitializeCamera has made the rig, ticks do nothing.
 */
#include "presentation/camera/super_cam_manager.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/render/lens_flare_batch.h"
#include "presentation/camera/super_cam_utility.h"

REGISTER_TYPE(SuperCamManager);

namespace {

/// Far from everything, so that a rig shows nothing before its first sequence.
constexpr Vec3 ParkingPlace{5000, 5000, 5000};

Ref<SuperCamSequence> ObtainSequence(std::string_view name)
{
    return SuperCamUtility::LoadAndCreateSequence(name, SuperCamUtility::GetSequenceContainer());
}

}  // namespace

Ref<SuperCamController> SuperCamManager::InitializeCamera(
    const Ref<SceneObject>& container, std::string_view idleSequence, bool useGlobalSettings)
{
    const Ref<SuperCamManager> manager = Instance();
    // When a rig exists already, the container, the idle sequence and the settings flag of this
    // call are all ignored.
    if (!manager || manager->_mainCamera)
        return MainCamera();

    manager->_useGlobalSettings = useGlobalSettings;
    manager->_mainCamera = SuperCamUtility::LoadAndCreateCamera(ParkingPlace, Quat(), container);
    if (!manager->_mainCamera)
        return nullptr;
    // With an empty name this returns at once, and the rig stays at its parking place until
    // something is played.
    SetIdleSequence(idleSequence, true);
    if (const Ref<engine::LensFlareBatch> batch = FlareBatch()) {
        batch->GameCamera = manager->_mainCamera->GetComponent<engine::Camera>();
        const Ref<SceneObject> holder = batch->Object()->Parent();
        batch->FlareCamera = holder ? holder->GetComponent<engine::Camera>() : nullptr;
        batch->ForceRefresh();
    }
    return manager->_mainCamera;
}

Ref<engine::LensFlareBatch> SuperCamManager::FlareBatch()
{
    // Inactive objects are searched too, so a batch can be found and switched on again while its
    // object is inactive.
    return MainCamera() ? MainCamera()->GetComponentInChildren<engine::LensFlareBatch>(IncludeInactive) : nullptr;
}

Ref<SuperCamController> SuperCamManager::MainCamera()
{
    return Instance() ? Instance()->_mainCamera : nullptr;
}

bool SuperCamManager::UseGlobalSettings()
{
    return Instance() && Instance()->_useGlobalSettings;
}

void SuperCamManager::ToggleLensFlare(bool active)
{
    const Ref<engine::LensFlareBatch> batch = FlareBatch();
    if (!batch)
        return;
    if (batch->FlareCamera)
        batch->FlareCamera->SetEnabled(active);
    batch->SetEnabled(active);
    if (active)
        batch->ForceRefresh();
}

void SuperCamManager::SetIdleSequence(std::string_view name, bool autoPlay)
{
    const Ref<SuperCamManager> manager = Instance();
    if (!manager || name.empty())
        return;

    // This replaces the idle sequence even when the new one could not be obtained. Without
    // autoPlay, whatever is playing goes on, and the new idle sequence waits for EndSequence.
    manager->_idleSequence = ObtainSequence(name);
    if (!autoPlay)
        return;
    if (manager->_idleSequence)
        manager->InternalPlaySequence(manager->_idleSequence, {});
    else
        base::LogError("Could not play sequence: {}", name);
}

void SuperCamManager::PlaySequence(std::string_view name, Completion onComplete)
{
    if (!Instance())
        return;
    if (name.empty())
        base::LogError("Could not play sequence that is empty string!");
    else
        PlaySequence(ObtainSequence(name), std::move(onComplete));
}

void SuperCamManager::PlaySequence(const Ref<SuperCamSequence>& sequence, Completion onComplete)
{
    if (!Instance())
        return;
    if (sequence)
        Instance()->InternalPlaySequence(sequence, std::move(onComplete));
    else
        base::LogError("Could not play sequence that is null!");
}

void SuperCamManager::StopSequence()
{
    if (Instance())
        Instance()->InternalStopSequence();
}

Ref<SuperCamSequence> SuperCamManager::IdleSequence()
{
    return Instance() ? Instance()->_idleSequence : nullptr;
}

bool SuperCamManager::PlayingSequence()
{
    return Instance() && Instance()->_playingSequence;
}

bool SuperCamManager::PlayingIdle()
{
    return Instance() && Instance()->_currentSequence.Get() == IdleSequence().Get();
}

bool SuperCamManager::SequenceComplete()
{
    return Instance() && Instance()->_sequenceComplete;
}

float SuperCamManager::RemainingPlayTime()
{
    const Ref<SuperCamManager> manager = Instance();
    if (!manager || !manager->_currentSequence || PlayingIdle())
        return 0;
    // The clock can pass the duration by part of a step before the next tick notices, so the
    // result is held at 0.
    return std::max(manager->_currentSequence->Duration() - manager->_time, 0.0f);
}

void SuperCamManager::RegisterForEvents(const Ref<ISuperCamListener>& listener)
{
    // Removing first means that a listener registered twice still hears each event once.
    UnregisterForEvents(listener);
    if (Instance() && listener)
        Instance()->_onCamEvent.Add(listener, &ISuperCamListener::OnSuperCamEvent);
}

void SuperCamManager::UnregisterForEvents(const Ref<ISuperCamListener>& listener)
{
    if (Instance())
        Instance()->_onCamEvent.Remove(listener, &ISuperCamListener::OnSuperCamEvent);
}

void SuperCamManager::InternalPlaySequence(const Ref<SuperCamSequence>& sequence, Completion onComplete)
{
    // Has to run before _currentSequence changes, because it reads that field as the outgoing
    // sequence.
    HandOver(*sequence);
    _currentSequence = sequence;
    // Overwriting the delegate drops the callback of a sequence that was cut short.
    _onSequenceComplete = std::move(onComplete);
    _time = 0;
    _playingSequence = true;
    _holdingSequence = false;
    _sequenceComplete = false;
    // Posted last, so that listeners see the new sequence's state in full and one that starts
    // another sequence is not overwritten here.
    Post(CameraEvents::ON_SEQUENCE_STARTED);
}

void SuperCamManager::HandOver(const SuperCamSequence& incoming)
{
    // A rig that has shown nothing yet has no pose to come from.
    _hasPreviousSequence = _currentSequence && _mainCamera && _mainCamera->HasPose();
    if (!_hasPreviousSequence)
        return;

    // These keep the outgoing pose for as long as the new sequence plays, whereas the rig's last
    // values change with every update.
    _moveStart = _mainCamera->LastMove();
    _lookStart = _mainCamera->LastLook();
    _fovStart = _mainCamera->LastFOV();
    _rollStart = _mainCamera->LastRoll();
    // The outgoing sequence asks for the ease and the incoming one can refuse it. The other branch
    // also ends an ease that is still running.
    if (_currentSequence->BlendWhenInterrupted() && !incoming.OverrideInterruptBlend())
        _mainCamera->StartInterruptBlend();
    else
        _mainCamera->StopInterruptBlend();
}

void SuperCamManager::InternalStopSequence()
{
    // The flag is cleared before the callback runs, so stopping again from inside it does nothing,
    // and a sequence started there can set the flag again.
    if (std::exchange(_playingSequence, false))
        InternalMarkSequenceComplete();
}

// The callback may start another sequence, so nothing is read from the manager after it.
void SuperCamManager::InternalMarkSequenceComplete()
{
    // Holds on to the finished sequence, since the callback may change _currentSequence before the
    // event is posted.
    const SuperCamEventArgs args{.Sequence = _currentSequence};
    _sequenceComplete = true;
    // The member is emptied before the call. The callback therefore runs once, and a completion
    // that it stores by starting another sequence survives.
    std::exchange(_onSequenceComplete, {})(args.Sequence);
    Post(CameraEvents::ON_SEQUENCE_COMPLETE, args);
}

void SuperCamManager::InternalUpdateCamera(float delta)
{
    if (!_mainCamera || !_playingSequence || !_currentSequence)
        return;

    // A clock exactly at the duration is still shown, as fraction 1. Beyond it, a loop starts
    // again at 0 and drops the excess.
    if (_time > _currentSequence->Duration()) {
        if (_currentSequence->Looping()) {
            _time = 0;
        } else if (_currentSequence->HoldOnFinish()) {
            Hold();
        } else {
            EndSequence();
            // A sequence started by EndSequence is first shown on the next tick.
            return;
        }
    }

    // Hold may have run callbacks, so both references are checked again. If a callback started
    // another sequence, that one is shown here from time 0.
    if (!_mainCamera || !_currentSequence)
        return;
    _mainCamera->UpdateCamera(
        _time / _currentSequence->Duration(), _currentSequence, _playerTargets.Bones, _opponentTargets.Bones);
    _time += delta;
}

void SuperCamManager::Hold()
{
    // The increment at the end of each tick pushes the clock past the duration again, so this runs
    // on every tick of a hold. Resetting the clock keeps the last frame on screen, and the
    // exchange lets completion happen only once.
    _time = _currentSequence->Duration();
    if (!std::exchange(_holdingSequence, true))
        InternalMarkSequenceComplete();
}

void SuperCamManager::EndSequence()
{
    // Kept because the callbacks and the idle sequence can both replace _currentSequence before
    // the clean-up below.
    const Ref<SuperCamSequence> ended = _currentSequence;
    _time = 0;
    InternalStopSequence();

    // If a callback has started a sequence, the playing flag is true again and the idle sequence
    // does not cut it off.
    if (!_playingSequence && _idleSequence)
        InternalPlaySequence(_idleSequence, {});
    // A sequence that is still current, as when no idle sequence followed it, or that serves as
    // the idle sequence, is kept for further use.
    if (ended != _currentSequence && ended != _idleSequence)
        SuperCamUtility::CleanUpSequence(ended);
}

void SuperCamManager::Post(CameraEvents eventType)
{
    Post(eventType, {.Sequence = _currentSequence});
}

void SuperCamManager::Post(CameraEvents eventType, SuperCamEventArgs args)
{
    args.EventType = eventType;
    _onCamEvent(args);
}
