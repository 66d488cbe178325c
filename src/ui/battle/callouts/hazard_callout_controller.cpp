/*
 * Fills a line with a hazard's icon and its localized title; both widgets are bound by name
 * through Describe and have to be in place before SetHazardInfo runs.
 */
#include "ui/battle/callouts/hazard_callout_controller.h"

#include "base/type.h"
#include "battle/rules/hazards/hazard_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace UI {

void HazardCalloutController::Describe(base::Type<HazardCalloutController>& type)
{
    type.Base<Component>().Field("Icon", &HazardCalloutController::Icon).Field("Text", &HazardCalloutController::Text);
}

void HazardCalloutController::SetHazardInfo(const Ptr<HazardController>& hazard)
{
    Icon->SetSprite(HazardManager::GetHazardIcon(hazard));
    Text->SetText(HazardManager::GetHazardLocalizedTitle(hazard, false));
}

}  // namespace UI
