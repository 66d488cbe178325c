/*
 * Fills one row of the ability list with an icon, a name, a description and an attack type, all
 * chosen by the caller.
 */
#include "ui/screens/heroes/card_popups/companion_ability_cell.h"

#include "base/type.h"
#include "battle/rules/utility/ability_lookups.h"
#include "engine/ui/text.h"

namespace UI {

void CompanionAbilityCell::Describe(base::Type<CompanionAbilityCell>& type)
{
    type.Base<ScrollViewCell>()
        .Field("_Icon", &CompanionAbilityCell::_Icon)
        .Field("_Name", &CompanionAbilityCell::_Name)
        .Field("_Description", &CompanionAbilityCell::_Description)
        .Field("_AttackType", &CompanionAbilityCell::_AttackType);
}

void CompanionAbilityCell::Init(
    const std::string& familyID, const std::string& name, const std::string& description, const std::string& attackType)
{
    // Init may run again on the same cell, so the previous icon is removed first; otherwise icons
    // would pile up.
    _Icon->DestroyChildren();
    GameplayUtility::CreatePropertyIcon(familyID, _Icon);
    _Name->SetText(name);
    _Description->SetText(description);
    _AttackType->SetText(attackType);
}

}  // namespace UI
