/*
 * Turns a sequence and a fraction of its duration into the rig's pose. The overloads that take a
 * frame or seconds convert to a fraction and call the main UpdateCamera, which chooses the
 * screen's settings, lets Show compute and apply the four values, then advances the interrupt
 * blend and adds the shake. The setters record what they applied, and those records are where an
 * interrupt blend starts from. Position is set before the look point, roll after it and shake
 * last, since each step builds on the transform left by the one before.
 */
#include "presentation/camera/super_cam_controller.h"

#include "app/setup.h"
#include "base/log.h"
#include "base/type.h"
#include "presentation/camera/shake.h"
#include "presentation/camera/super_cam_manager.h"
#include "presentation/camera/super_cam_utility.h"

REGISTER_TYPE(SuperCamController);

using namespace SuperCamUtility;

namespace {

bool HasNaN(Vec3 vector)
{
    return glm::any(glm::isnan(vector));
}

}  // namespace

void SuperCamController::OnCreated()
{
    // Cam() fills _cam as a side effect. Taking its field of view here keeps a blend that begins
    // before the first SetFOV from easing out of 0.
    if (Cam())
        _lastFOV = _cam->FieldOfView;
    _shake = GetComponent<Shake>();
}

Ref<engine::Camera> SuperCamController::Cam()
{
    if (!_cam)
        _cam = GetComponentInChildren<engine::Camera>();
    return _cam;
}

Ref<SceneObject> SuperCamController::Container()
{
    return Cam() ? Cam()->Object()->Parent() : nullptr;
}

void SuperCamController::UpdateCamera(
    float normal, const Ref<SuperCamSequence>& sequence, const Objects& playerObjs, const Objects& opponentObjs)
{
    // The order matters: Cam() fills _cam, which ChooseSettings then uses without a check of its
    // own.
    if (!Cam() || !ChooseSettings())
        return;
    // Without a sequence the pose is not recomputed, but the interrupt blend and the shake still
    // advance.
    if (sequence)
        Show(base::Clamp01(normal), sequence, playerObjs, opponentObjs);
    UpdateInterruptBlendTime();
    UpdateShake();
}

void SuperCamController::UpdateCamera(
    int frame, const Ref<SuperCamSequence>& sequence, const Objects& playerObjs, const Objects& opponentObjs)
{
    // Dividing seconds by the duration gives the fraction: 0.5 s into a 2 s sequence is 0.25. The
    // float result also selects the other overload rather than this one again.
    UpdateCamera(sequence ? FrameToTime(frame) / sequence->Duration() : 0.0f, sequence, playerObjs, opponentObjs);
}

void SuperCamController::UpdateCamera(float currentTime, const Objects& playerObjs, const Objects& opponentObjs)
{
    // The sequence is kept after the first search and looked up again only once the reference is
    // empty.
    if (!_loadedSequence)
        _loadedSequence = FindSequence();
    if (_loadedSequence)
        UpdateCamera(currentTime / _loadedSequence->Duration(), _loadedSequence, playerObjs, opponentObjs);
}

bool SuperCamController::ChooseSettings()
{
    // The settings are fetched again when the aspect changes, for example after a resize, or while
    // there are none.
    if (!ActiveCamSettings || _cam->Aspect() != _lastAspect) {
        ActiveCamSettings = GetCurrentGlobalSettings();
        _lastAspect = _cam->Aspect();
    }
    if (!ActiveCamSettings) {
        base::LogError("Cannot update the camera controller without global settings! Make sure there are settings for "
                       "on the super cam GO and for this ratio.");
        return false;
    }
    return true;
}

float SuperCamController::FOVOffset() const
{
    return SuperCamManager::UseGlobalSettings() && Setup::fromMenu ? ActiveCamSettings->FOVOffset : 0;
}

void SuperCamController::Show(
    float normal, const Ref<SuperCamSequence>& sequence, const Objects& playerObjs, const Objects& opponentObjs)
{
    const Ref<SuperCamSequence> idle = GetIdleSequence(sequence);
    const float seconds = normal * sequence->Duration();
    const auto now = [&](CurveGroup& group) { return group.EvaluateToVector3(normal, sequence->Duration()); };

    // The base value is blended with the start pose and the idle sequence first, then pulled
    // toward the targets. The additive group comes last, so no blend weight scales it down.
    Vec3 move = GetCurrentMove(sequence, idle, GetLastCameraStartPosition(sequence, normal), seconds);
    move = BlendToTargets(
        playerObjs, opponentObjs, now(sequence->PlayerMoveBlendGroup()), now(sequence->OpponentMoveBlendGroup()), move);
    move += now(sequence->AddMoveGroup());

    Vec3 look = GetCurrentLook(sequence, idle, GetLastCameraStartLook(sequence, normal), seconds);
    look = BlendToTargets(playerObjs, opponentObjs, now(sequence->PlayerInterestBlendGroup()),
        now(sequence->OpponentInterestBlendGroup()), look);
    look += now(sequence->AddInterestGroup());

    const float roll = GetCurrentRoll(sequence, idle, GetLastCameraStartRoll(sequence, normal), seconds);
    // The start value holds the offset already, so a start blend of the field of view counts it twice.
    const float fov = GetCurrentFOV(sequence, idle, GetLastCameraStartFOV(sequence, normal), seconds) + FOVOffset();

    // Each value is checked by itself, so a NaN skips only its own setter. Had it reached a
    // setter, it would be recorded as the last value and spread into later blends.
    if (!HasNaN(move))
        SetMove(move);
    if (!HasNaN(look))
        SetLocalLook(look);
    if (!std::isnan(roll))
        SetRoll(roll);
    if (!std::isnan(fov))
        SetFOV(fov);
}

template<class T>
T SuperCamController::EasedFrom(T interrupted, T value) const
{
    // With an interrupted value of 40, a new one of 60 and a norm of 0.25, the result is 45.
    return _interruptBlend ? engine::Lerp(interrupted, value, InterruptBlendNorm()) : value;
}

void SuperCamController::SetMove(Vec3 move)
{
    _hasPose = true;
    // Records the eased value, not the requested one, so a second interruption in mid-blend
    // continues from what was shown.
    _lastMove = EasedFrom(_interruptedMove, move);
    Object()->SetLocalPosition(_lastMove);
}

void SuperCamController::SetLocalLook(Vec3 localPoint)
{
    if (!Cam())
        return;
    _lastLook = EasedFrom(_interruptedLook, localPoint);
    // LookAt needs a world point, while the recorded one stays in container space and so remains
    // valid when the container moves.
    Object()->LookAt(GetContainerWorld(Container(), _lastLook));
}

void SuperCamController::SetWorldLook(Vec3 worldPoint)
{
    SetLocalLook(GetContainerLocal(Container(), worldPoint));
}

void SuperCamController::SetRoll(float roll)
{
    _lastRoll = EasedFrom(_interruptedRoll, roll);
    // Keeps the x and y angles that the look point produced and replaces only z, which is why the
    // look has to be set first.
    Object()->SetLocalEulerAngles({Vec2(Object()->LocalEulerAngles()), _lastRoll});
}

void SuperCamController::SetFOV(float fov)
{
    if (fov <= 0 || !Cam())
        return;
    _lastFOV = EasedFrom(_interruptedFOV, fov);
    _cam->FieldOfView = _lastFOV;
}

void SuperCamController::StartInterruptBlend()
{
    // Stopping first captures the last values and resets the clock, so a restart during a blend
    // begins again at 0 from the present pose.
    StopInterruptBlend();
    _interruptBlend = true;
}

void SuperCamController::StopInterruptBlend()
{
    UpdateInterruptedValues();
    _interruptBlendTime = 0;
    _interruptBlend = false;
}

void SuperCamController::UpdateInterruptedValues()
{
    _interruptedMove = _lastMove;
    _interruptedLook = _lastLook;
    _interruptedRoll = _lastRoll;
    _interruptedFOV = _lastFOV;
}

void SuperCamController::UpdateInterruptBlendTime()
{
    if (!_interruptBlend || !ActiveCamSettings)
        return;

    const float length = ActiveCamSettings->InterruptBlendTime;
    // The clock is capped at the length and the blend ends one update later, so progress 1 is
    // shown. With a length of 1 and steps of 0.4, the updates show 0, 0.4, 0.8 and 1.
    if (_interruptBlendTime >= length)
        StopInterruptBlend();
    else
        _interruptBlendTime = std::min(_interruptBlendTime + engine::Time::Delta(), length);
}

float SuperCamController::InterruptBlendNorm() const
{
    // Also keeps the division below from having a divisor of 0.
    if (!ActiveCamSettings || ActiveCamSettings->InterruptBlendTime <= 0)
        return 0;
    const float progress = _interruptBlendTime / ActiveCamSettings->InterruptBlendTime;
    const engine::Curve& curve = ActiveCamSettings->InterruptBlendCurve;
    return curve.KeyCount() > 0 ? curve.Evaluate(progress) : progress;
}

void SuperCamController::UpdateShake()
{
    // The offset goes to the object but not into _lastMove, so the next SetMove replaces it and an
    // interrupt blend never starts from a shaken position.
    if (_shake && _shake->IsShaking())
        Object()->SetLocalPosition(Object()->LocalPosition() + _shake->finalPos);
}
