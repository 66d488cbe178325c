/*
 * Ties the placement's fields to their stored names and copies a chosen part of them. The copy
 * constructor goes through SetInfo, so a field added to the class is not copied until SetInfo
 * lists it too.
 */
#include "fx/core/fx_transform_info.h"

#include "base/type.h"

void FXTransformInfo::Describe(base::Type<FXTransformInfo>& type)
{
    using Info = FXTransformInfo;
    // The keys are those of stored effects, so renaming one cuts it off from its data. The parent,
    // the target, the aim, the automatic scaling and the length have no key and must be set by
    // code.
    type.Field("pos", &Info::position)
        .Field("pos_offset", &Info::position_offset)
        .Field("camerafacing_offset", &Info::camerafacing_offset)
        .Field("pos_multiplier", &Info::position_multiplier)
        .Field("use_pos_multiplier", &Info::use_position_multiplier)
        .Field("rot", &Info::rotation)
        .Field("scale", &Info::scale)
        .Field("lxp", &Info::lockXPosition)
        .Field("lyp", &Info::lockYPosition)
        .Field("lzp", &Info::lockZPosition)
        .Field("gxp", &Info::worldXPosition)
        .Field("gyp", &Info::worldYPosition)
        .Field("gzp", &Info::worldZPosition)
        .Field("lxr", &Info::lockXRotation)
        .Field("lyr", &Info::lockYRotation)
        .Field("lyz", &Info::lockZRotation)  // Stored effects spell it this way.
        .Field("localrvel", &Info::local_rotation_velocity)
        .Field("localrvel_multiplier", &Info::local_rotation_multiplier)
        .Field("rvel", &Info::rotation_velocity)
        .Field("rvel_mult", &Info::rotation_velocity_multiplier)
        .Field("roffset", &Info::rotation_offset)
        .Field("roffset_multiplier", &Info::rotation_offset_multiplier)
        .Field("allow_rot_vel", &Info::useRotationVelocity)
        .Field("world", &Info::isWorld)
        .Field("bone", &Info::attachmentBone);
}

// The members first get their defaults, then SetInfo overwrites its share: a source with a
// timeLength of 2 still gives a copy with -1.
FXTransformInfo::FXTransformInfo(const FXTransformInfo& source)
    : base::Object(source)
{
    SetInfo(source);
}

// On an object already in use, whatever is not listed here keeps its former value, attachmentBone
// included.
void FXTransformInfo::SetInfo(const FXTransformInfo& source)
{
    position = source.position;
    rotation = source.rotation;
    scale = source.scale;
    use_position_multiplier = source.use_position_multiplier;
    position_offset = source.position_offset;
    camerafacing_offset = source.camerafacing_offset;
    position_multiplier = source.position_multiplier;
    lockXPosition = source.lockXPosition;
    lockYPosition = source.lockYPosition;
    lockZPosition = source.lockZPosition;
    lockXRotation = source.lockXRotation;
    lockYRotation = source.lockYRotation;
    lockZRotation = source.lockZRotation;
    isWorld = source.isWorld;
    parentObject = source.parentObject;
}
