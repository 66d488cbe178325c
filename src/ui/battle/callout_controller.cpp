/*
 * Defines the callout members as bodies that begin with NOT_BUILT(). Past it, those with a result
 * return an empty one, and ShowText first calls its completion callback within the same call.
 */
#include "ui/battle/callout_controller.h"

#include "base/not_built.h"

namespace UI {

std::string CalloutController::GetCalloutText(
    const std::string& family, const std::string& locID, const std::string& value)
{
    NOT_BUILT();
    return {};
}

void CalloutController::PreloadCalloutPrefabs()
{
    NOT_BUILT();
}

Ref<CalloutController> CalloutController::ShowText(const std::string& templateName, Vec3 position, int offset,
    const std::string& text, std::function<void()> onComplete)
{
    NOT_BUILT();
    onComplete();
    return {};
}

void CalloutController::DisplayHazard(const Ptr<HazardController>& hazard)
{
    NOT_BUILT();
}

}  // namespace UI
