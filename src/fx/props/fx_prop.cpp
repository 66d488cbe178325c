/*
 * Describes propId, the id under which FXPropManager files the prop.
 */
#include "fx/props/fx_prop.h"

#include "base/type.h"

void FXProp::Describe(base::Type<FXProp>& type)
{
    type.Base<Component>().Field("propId", &FXProp::propId);
}
