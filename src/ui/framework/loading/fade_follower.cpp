/*
 * Copies the alpha of the fader's canvas group to its own in each late tick; without a fader its
 * own alpha stays untouched.
 */
#include "ui/framework/loading/fade_follower.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "ui/framework/loading/fader_controller.h"

REGISTER_TYPE(FadeFollower);

void FadeFollower::OnStarted()
{
    _own = GetOrAddComponent<engine::CanvasGroup>();
    // Inactive objects are searched too, because `FaderController::Init` deactivates its own.
    if (const auto fader
        = Object()->Parent()->GetComponentInChildren<QEL::Stavik::UI::FaderController>(IncludeInactive))
        _cover = fader->GetComponent<engine::CanvasGroup>();
}

void FadeFollower::LateTick()
{
    if (_cover)
        _own->Alpha = _cover->Alpha;
}
