/*
 * Writes the object's position into `targetMaterial` at each tick, as a vector named by
 * `materialGlobalName` with 0 in its fourth part, and skips this without a material.
 */
#include "presentation/render/utilities/send_object_pos_to_material.h"

#include "base/type.h"

void SendObjectPosToMaterial::Describe(base::Type<SendObjectPosToMaterial>& type)
{
    type.Base<Component>()
        .Field("targetMaterial", &SendObjectPosToMaterial::targetMaterial)
        .Field("materialGlobalName", &SendObjectPosToMaterial::materialGlobalName);
}

void SendObjectPosToMaterial::Tick()
{
    if (targetMaterial)
        targetMaterial->SetVector(materialGlobalName, {Object()->Position(), 0});
}
