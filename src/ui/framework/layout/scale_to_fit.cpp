#include "ui/framework/layout/scale_to_fit.h"

#include "base/type.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

namespace QEL::Stavik::UI {

REGISTER_TYPE(ScaleToFit);

void ScaleToFit::LateTick()
{
    const Ref<SceneObject> object = Object();
    const RectTransform* room = object->Parent() ? RectTransform::Find(*object->Parent()) : nullptr;
    const RectTransform* own = RectTransform::Find(*object);
    if (!room || !own || own->Width() <= 0 || own->Height() <= 0)
        return;
    // A parent in a layout group would otherwise get its size too late for this frame.
    engine::UpdateLayout();
    const Vec3 scale(std::max(std::min(room->Width() / own->Width(), room->Height() / own->Height()), 0.0f));
    if (scale != object->LocalScale())
        object->SetLocalScale(scale);
}

}  // namespace QEL::Stavik::UI
