/*
 * Builds the strings that callouts show, mostly inline icon tags followed by localised words. Icon
 * names resolve through `IconBonusIndexDict`, a static map shared by all callers and filled from
 * the sprite sheet at the latest on the first lookup. Effect texts start from the family's
 * `Callout` value, which names an icon, hides the text or reduces it to the name. A failed icon
 * lookup yields an empty string, which the element and effect texts test for in order to drop the
 * whole text.
 */
#include "base/format.h"
#include "base/text.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/outputs/output_data.h"
#include "battle/rules/utility/ability_lookups.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/all_tables.h"
#include "engine/ui/art/sprite_sheet.h"
#include "ui/battle/callouts/callout_controller.h"

namespace CM = ConstantsManager::CM;

namespace UI {
namespace {

using GameplayCommon::PropertyTypes;

std::string_view OutcomeIconName(ElementOutputTypes outcome)
{
    switch (outcome) {
    case ElementOutputTypes::WEAKNESS:
        return CalloutController::BUFF;
    case ElementOutputTypes::NULL_:
        return CalloutController::NULLIFY;
    case ElementOutputTypes::DRAIN:
        return CalloutController::ABSORB;
    default:
        return {};
    }
}

/// Empty for a type that is not called out.
std::optional<std::string> WordFor(PropertyTypes type, const FamilyData& family)
{
    switch (type) {
    case PropertyTypes::HEAL:
        return Localize(CalloutController::HEALED_CALLOUT);
    case PropertyTypes::SHIELD:
        return Localize(CalloutController::SHIELD_CALLOUT);
    case PropertyTypes::BUFF:
    case PropertyTypes::DEBUFF:
    case PropertyTypes::AILMENT:
        return family.GetLocalizedName();
    default:
        return {};
    }
}

}  // namespace

void CalloutController::PreloadIconIndexDictionary()
{
    const auto sheet = engine::SpriteSheet::Find(CM::INLINE_STATUS_BONUS_TEMPLATE);
    for (int index = 0; sheet && index < sheet->Entries.Count(); ++index)
        IconBonusIndexDict.TryAdd(sheet->Entries[index].Name, index);
}

std::string CalloutController::GetIconByFamily(std::string_view name)
{
    // While the dictionary is empty, say because the sheet was not found, each call tries to fill
    // it again.
    if (IconBonusIndexDict.empty())
        PreloadIconIndexDictionary();
    const int* index = IconBonusIndexDict.Find(name);
    return index ? Format(CM::INLINE_STATUS_BONUS_TEXT, *index) : "";
}

std::string CalloutController::GetElementalDamageIcon(const Ptr<OutputData>& output)
{
    if (output->Data->PropertyType != PropertyTypes::DAMAGE)
        return {};
    const auto element = GameplayUtility::GetAbilityElementType(output->Controller->Ability);
    const std::string elementIcon = GetIconByFamily(base::ToLower(EnumName(element)));
    const std::string outcomeIcon = GetIconByFamily(OutcomeIconName(output->ElementOutputType));
    // Both halves or nothing: an ordinary outcome has no icon name, so the element's icon is
    // dropped with it.
    return elementIcon.empty() || outcomeIcon.empty() ? "" : elementIcon + outcomeIcon;
}

std::string CalloutController::GetCalloutText(const Ptr<CalloutInfo>& info)
{
    return info->InfoType == CalloutInfo::InfoTypes::MANA ? GetCalloutText("mana", MANA_CALLOUT, info->CalloutText)
                                                          : "";
}

std::string CalloutController::GetCalloutText(const Ptr<OutputData>& output, bool iconOnly)
{
    return GetCalloutText(output, PropertyTypes::NULL_, iconOnly);
}

std::string CalloutController::GetCalloutText(const Ptr<OutputData>& output, PropertyTypes type, bool iconOnly)
{
    const Ptr<FamilyData> family = output->Data->GetFamilyData();
    if (!family || family->Callout.empty() || family->Callout == HIDE_CALLOUT)
        return {};
    // Decided before the type and `iconOnly` are looked at, so such a family gives its name even
    // to a caller that wants icons only.
    if (family->Callout == TEXT_ONLY_CALLOUT)
        return family->GetLocalizedName();

    std::string icons = GetIconByFamily(family->Callout);
    if (type == PropertyTypes::NULL_)
        type = output->Data->PropertyType;
    const std::optional<std::string> word = WordFor(type, *family);
    // The word is required even when `iconOnly` will leave it out: a damage effect has no word, so
    // it gets no icon here either.
    if (icons.empty() || !word)
        return {};

    // The value, not the type, picks the second icon: 1 adds `buff`, 0 adds `debuff`.
    if (family->ShowModifierIcon && (type == PropertyTypes::BUFF || type == PropertyTypes::DEBUFF))
        icons += GetIconByFamily(output->OutputValue >= 1 ? BUFF : DEBUFF);
    // The space stays when the word is left out, so `OfMiss` can append its own word directly.
    return icons + " " + (iconOnly ? "" : *word);
}

std::string CalloutController::GetCalloutText(
    const std::string& family, const std::string& locID, const std::string& value)
{
    return GetIconByFamily(family) + value + Localize(locID);
}

}  // namespace UI
