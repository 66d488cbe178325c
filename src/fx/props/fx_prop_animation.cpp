/*
 * Starts the object's clip once and then checks on every tick whether it has ended, upon which
 * FXPropManager is asked to remove the prop by its id. An object without a ClipPlayer is left
 * alone.
 */
#include "fx/props/fx_prop_animation.h"

#include "base/log.h"
#include "base/type.h"
#include "fx/core/fx_globals.h"
#include "fx/props/fx_prop_manager.h"

REGISTER_TYPE(FXPropAnimation);

void FXPropAnimation::OnStarted()
{
    propInfo = GetComponent<FXProp>();
    anim = GetComponent<engine::ClipPlayer>();
    if (anim)
        anim->Play();
}

void FXPropAnimation::Tick()
{
    if (FXGlobals::editMode || !anim || anim->IsPlaying())
        return;
    if (!propInfo) {
        base::LogError("Not a prop! No FXProp");
        Destroy(Object());
    } else if (const Ref<FXPropManager> props = FXPropManager::Instance()) {
        props->UnRegisterPropById(propInfo->propId);
    }
}
