#pragma once

#include "engine/render/camera.h"
#include "presentation/camera/super_cam_global_settings.h"
#include "presentation/camera/super_cam_sequence.h"

class Shake;

/// The root of the camera rig. It turns a sequence and a time into a position, a look point, a roll and a field of
/// view. Points are in container space: that of the parent of the camera's object, or the world's when it has none.
class SuperCamController : public Component {
public:
    using Objects = List<Ref<SceneObject>>;

    static constexpr float DEFAULT_FOV = 45;

    /// Each axis has its own weight, which is held to 0..1.
    static Vec3 BlendVector3(Vec3 a, Vec3 b, Vec3 t);
    /// Pulls toward two ends, which share the result in proportion to their weights. Without any `blendB`,
    /// `blendA` is applied twice; the sequences are tuned to that.
    static Vec3 BlendToTwoEndpoints(Vec3 start, Vec3 finalA, Vec3 finalB, Vec3 blendA, Vec3 blendB);
    /// Of those that still exist; the origin when none does.
    static Vec3 GetAverageWorldPosition(const Objects& objs);

    /// The current sequence's value after t seconds, pulled toward `start` and toward the next sequence, if any.
    static Vec3 GetCurrentMove(
        const Ref<SuperCamSequence>& current, const Ref<SuperCamSequence>& next, Vec3 start, float t);
    static Vec3 GetCurrentLook(
        const Ref<SuperCamSequence>& current, const Ref<SuperCamSequence>& next, Vec3 start, float t);
    static float GetCurrentRoll(
        const Ref<SuperCamSequence>& current, const Ref<SuperCamSequence>& next, float start, float t);
    static float GetCurrentFOV(
        const Ref<SuperCamSequence>& current, const Ref<SuperCamSequence>& next, float start, float t);

    Ref<engine::Camera> Cam();

    /// Shows the sequence at a fraction of its duration, or at a frame. The objects are the bones of each side.
    void UpdateCamera(
        float normal, const Ref<SuperCamSequence>& sequence, const Objects& playerObjs, const Objects& opponentObjs);
    void UpdateCamera(
        int frame, const Ref<SuperCamSequence>& sequence, const Objects& playerObjs, const Objects& opponentObjs);
    /// Shows the first sequence on the rig after so many seconds.
    void UpdateCamera(float currentTime, const Objects& playerObjs = {}, const Objects& opponentObjs = {});

    Vec3 BlendToTargets(
        const Objects& playerObjs, const Objects& opponentObjs, Vec3 playerBlend, Vec3 opponentBlend, Vec3 start);

    /// During an interrupt blend these go only part of the way from the interrupted values.
    void SetMove(Vec3 move);
    void SetLocalLook(Vec3 localPoint);
    void SetWorldLook(Vec3 worldPoint);
    void SetRoll(float roll);
    /// Ignores 0 and less, which is what a sequence without that curve gives.
    void SetFOV(float fov);

    /// False until the rig was first placed; the values below mean nothing before that.
    bool HasPose() const { return _hasPose; }
    Vec3 LastMove() const { return _lastMove; }
    Vec3 LastLook() const { return _lastLook; }
    float LastRoll() const { return _lastRoll; }
    float LastFOV() const { return _lastFOV; }

    void StartInterruptBlend();
    void StopInterruptBlend();
    void UpdateInterruptedValues();
    void UpdateInterruptBlendTime();
    /// 0 shows the interrupted values, and 1 the new ones.
    float InterruptBlendNorm() const;

    void UpdateShake();

    /// For the present shape of the screen.
    Ptr<SuperCamGlobalSettings::CamSettings> ActiveCamSettings;

protected:
    void OnCreated() override;

private:
    Ref<SceneObject> Container();
    bool ChooseSettings();
    float FOVOffset() const;
    void Show(
        float normal, const Ref<SuperCamSequence>& sequence, const Objects& playerObjs, const Objects& opponentObjs);
    template<class T>
    T EasedFrom(T interrupted, T value) const;

    Ref<engine::Camera> _cam;
    Ref<Shake> _shake;
    Ref<SuperCamSequence> _loadedSequence;
    float _lastAspect = 0;

    bool _hasPose = false;
    Vec3 _lastMove;
    Vec3 _lastLook;
    float _lastRoll = 0;
    float _lastFOV = 0;

    Vec3 _interruptedMove;
    Vec3 _interruptedLook;
    float _interruptedRoll = 0;
    float _interruptedFOV = 0;
    float _interruptBlendTime = 0;
    bool _interruptBlend = false;
};
