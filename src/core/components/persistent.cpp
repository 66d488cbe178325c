/*
 * Registers the type, and marks the object as soon as it is created.
 */
#include "core/components/persistent.h"

#include "base/type.h"

REGISTER_TYPE(Persistent);

void Persistent::OnCreated()
{
    Object()->KeepAcrossScenes();
}
