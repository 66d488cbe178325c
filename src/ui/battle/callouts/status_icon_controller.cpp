/*
 * Keeps at most one icon object in a card's container and replaces it on each Init. The old icon
 * is destroyed before the new one is made, so calls may repeat with any family.
 */
#include "ui/battle/callouts/status_icon_controller.h"

#include "base/type.h"
#include "battle/rules/utility/ability_lookups.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/widgets/display/ui_material_connector.h"

namespace UI {

void StatusIconController::Describe(base::Type<StatusIconController>& type)
{
    type.Base<Component>()
        .OptionalField("IconImageContainer", &StatusIconController::IconImageContainer)
        .OptionalField("IconBackground", &StatusIconController::IconBackground);
}

void StatusIconController::Init(const std::string& familyID)
{
    if (!IconImageContainer)
        return;
    Destroy(_iconObj);
    // Assigned even when there is no icon to make, so the destroyed one is not kept.
    _iconObj = familyID.empty() ? nullptr : GameplayUtility::CreatePropertyIcon(familyID, IconImageContainer);
    if (!_iconObj)
        return;

    _iconObj->SetAsLastSibling();
    IconImageContainer->SetAsLastSibling();
    _iconObj->AddComponent<UIMaterialConnector>();  // So that it turns grey with the card.
}

}  // namespace UI
