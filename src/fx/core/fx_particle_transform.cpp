/*
 * Places the instance, without the parent's rotation when CAMERAFACING, and with `autoScale` sets
 * the particle length from the target's distance: an offset of 1 at 5 units gives -4.
 */
#include "fx/core/fx_particle_transform.h"

#include "base/type.h"

REGISTER_TYPE(FXParticleTransform);

void FXParticleTransform::TransformUpdate()
{
    const FXTransformInfo& info = *transformInfo;
    Place(info.targetEnum == TransformTarget::CAMERAFACING ? Quat() : info.parentObject->Rotation());

    if (!info.autoScale || !info.targetTransform)
        return;
    if (!pr)
        pr = GetComponent<engine::ParticleRenderer>();
    if (pr)
        pr->LengthScale = info.scaleOffset - engine::Distance(info.targetTransform->Position(), Object()->Position());
}
