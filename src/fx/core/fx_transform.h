#pragma once

#include "engine/scene/component.h"
#include "fx/core/fx_transform_info.h"

/// Keeps a track's instance on its bone, after everything else has moved in the frame.
class FXTransform : public Component {
public:
    using TransformTarget = FXTransformTarget;
    using FXTransformInfo = ::FXTransformInfo;

    /// Starts afresh, with a copy of the placement.
    void Initialize(const FXTransformInfo& info);
    /// Adds the frame's time, and places the object.
    void Refresh();
    /// Makes the parent's present rotation the one that the locks keep.
    void CheckLock();
    void Clear();

    Ptr<FXTransformInfo> transformInfo = New<FXTransformInfo>();

protected:
    void LateTick() override { Refresh(); }

    virtual void TransformUpdate();
    /// Places the object as if its parent were turned that way.
    void Place(Quat parentRotation);

private:
    Vec3 AnchoredPosition();
    /// These two may also move the object.
    Quat Aim();
    Quat Spin(Quat local);

    bool isReady = false;
    Vec3 initialPosition;
    bool hasInitialized = false;
    Quat lockRotation;
    float currentTime = 0;
    float normalizedTime = 0;
};
