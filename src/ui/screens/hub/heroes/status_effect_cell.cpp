/*
 * Writes one effect's icons, texts and remaining turns into the widgets of a scroll cell.
 */
#include "ui/screens/hub/heroes/status_effect_cell.h"

#include "base/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace UI {

void StatusEffectCell::Describe(base::Type<StatusEffectCell>& type)
{
    type.Base<ScrollViewCell>()
        .Field("ModifierIcon", &StatusEffectCell::ModifierIcon)
        .Field("Icon", &StatusEffectCell::Icon)
        .Field("Name", &StatusEffectCell::Name)
        .Field("Description", &StatusEffectCell::Description)
        .Field("Cooldown", &StatusEffectCell::Cooldown);
}

void StatusEffectCell::Show(const FamilyData& family, int turns)
{
    Icon->SetSprite(family.GetIcon());
    const Ptr<engine::Sprite> modifier = family.GetModifier();
    // Set both ways, so that a cell shown again for an effect without a modifier does not keep the
    // earlier image.
    ModifierIcon->SetEnabled(modifier != nullptr);
    ModifierIcon->SetSprite(modifier);
    Name->SetText(family.GetLocalizedName());
    Description->SetText(family.GetLocalizedDescription());
    // With 3 turns the label shows "3"; with 0 it is hidden, although its text is still set to
    // "0".
    Cooldown->Object()->SetActive(turns > 0);
    Cooldown->SetText(std::to_string(turns));
}

}  // namespace UI
