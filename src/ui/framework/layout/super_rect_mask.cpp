/*
 * Ties a slot of the `SuperRectManager` to a mask's life: taken when the mask starts, kept in
 * `globalMaskIndex`, and given back when it is destroyed.
 */
#include "ui/framework/layout/super_rect_mask.h"

#include "base/type.h"
#include "ui/framework/layout/super_rect_manager.h"
#include "ui/framework/widgets/display/ui_material_controller.h"

REGISTER_TYPE(SuperRectMask);

bool SuperRectMask::SkipComponent(const Ref<SceneObject>& object)
{
    return UIMaterialController::SkipComponent(object);
}

void SuperRectMask::OnStarted()
{
    globalMaskIndex = SuperRectManager::Instance()->GetNewSuperRectIndex();
}

void SuperRectMask::OnDestroyed()
{
    SuperRectManager::Instance()->RemoveSuperRect(globalMaskIndex);
}
