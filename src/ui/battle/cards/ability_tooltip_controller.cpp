/*
 * Shows or hides a tooltip and titles it with the localized name of the given ability.
 */
#include "ui/battle/cards/ability_tooltip_controller.h"

#include "base/type.h"
#include "battle/actors/ability_controller.h"
#include "engine/ui/text.h"

namespace UI {

void AbilityTooltipController::Describe(base::Type<AbilityTooltipController>& type)
{
    type.Base<Component>()
        .Field("Title", &AbilityTooltipController::Title)
        .OptionalField("Body", &AbilityTooltipController::Body);
}

void AbilityTooltipController::ToggleAbilityInfo(bool active, const Ref<AbilityController>& ability)
{
    // A null ability hides the tooltip even when active is true, and the old title stays until the
    // next showing.
    const bool shown = active && ability;
    Object()->SetActive(shown);
    if (shown)
        Title->SetText(ability->AbilityBase()->GetAbilityData()->GetLocalizedName());
}

}  // namespace UI
