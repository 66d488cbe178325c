/*
 * Copies one talent's prepared texts and icon into the widgets of its row. The row keeps no talent
 * data itself, so a further `Init` replaces all that it shows.
 */
#include "ui/screens/heroes/management/character_skill_cell_controller.h"

#include "base/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace UI {

void CharacterSkillCellController::Describe(base::Type<CharacterSkillCellController>& type)
{
    type.Base<ScrollViewCell>()
        .Field("AbilityIcon", &CharacterSkillCellController::AbilityIcon)
        .Field("Level", &CharacterSkillCellController::Level)
        .Field("AbilityName", &CharacterSkillCellController::AbilityName)
        .Field("Description", &CharacterSkillCellController::Description);
}

void CharacterSkillCellController::Init(const TalentCellConfig& config)
{
    AbilityIcon->SetSprite(config.Icon);
    // `config.Level` is a string, so this joins text: "3" gives "Level 3".
    Level->SetText("Level " + config.Level);
    AbilityName->SetText(config.Name);
    Description->SetText(config.Description);
}

}  // namespace UI
