/*
 * Turns the outcome of one effect on a target into the ordered list of callouts that announce it.
 * `ConvertOutputInfoToCalloutInfo` splits off misses first, then picks a builder by the type the
 * effect is shown as. List order is display order: a name comes before its amount, and a blow
 * before its bonuses. Entries marked `QuickCallout` belong to the one before them, so the list
 * must not be reordered. An empty list means that nothing is called out.
 */
#include "battle/actors/callout_info.h"

#include "base/text.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/outputs/output_data.h"
#include "battle/rules/utility/ability_lookups.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/all_tables.h"
#include "ui/battle/callouts/callout_controller.h"

namespace UI {
namespace {

using GameplayCommon::PropertyTypes;
using GameplayCommon::RangeTypes;
using InfoTypes = CalloutInfo::InfoTypes;
using Callouts = List<Ptr<CalloutInfo>>;

bool ActsOnHealth(const Ptr<PropertyData>& effect)
{
    return effect && effect->TID == "hp";
}

std::string Amount(int value)
{
    // Widened before `abs`, since the lowest `int` has no positive counterpart: -2147483648 gives
    // "2147483648". The sign is dropped because damage arrives negative, so -35 reads "35".
    return std::to_string(std::abs(static_cast<int64_t>(value)));
}

Ptr<CalloutInfo> Callout(const Ptr<OutputData>& output, InfoTypes kind, std::string text)
{
    const auto callout = New<CalloutInfo>();
    callout->InfoType = kind;
    callout->CalloutText = std::move(text);
    // Reads through `Data` unchecked; the null test in `ConvertOutputInfoToCalloutInfo` covers
    // every builder.
    callout->PropertyID = output->Data->ID;
    callout->PropertyData = output->Data;
    return callout;
}

/// A callout that belongs to the one before it.
Ptr<CalloutInfo> FollowUp(const Ptr<OutputData>& output, InfoTypes kind, std::string text)
{
    const Ptr<CalloutInfo> callout = Callout(output, kind, std::move(text));
    callout->QuickCallout = true;
    return callout;
}

Callouts NameThenAmount(const Ptr<OutputData>& output, InfoTypes kind, std::string name)
{
    return {Callout(output, kind, std::move(name)), FollowUp(output, kind, Amount(output->OutputValue))};
}

std::string ElementText(const Ptr<OutputData>& output, std::string_view textID)
{
    return CalloutController::GetElementalDamageIcon(output) + " " + Localize(textID);
}

std::string BonusText(int damage)
{
    // Takes the negative output as it is: -12 becomes " +12 " and the bonus word. The leading
    // space parts it from an icon put in front.
    return fmt::format(" +{} {}", Amount(damage), Localize(CalloutController::BONUS_CALLOUT));
}

// The order of the tests matters: a nullified hit that was also resisted is shown as nullified
// only. A miss that fits no case, such as a buff that simply failed, gives an empty list.
Callouts OfMiss(const Ptr<OutputData>& output)
{
    if (output->ElementOutputType == ElementOutputTypes::NULL_) {
        return {Callout(output, InfoTypes::NULLIFY, ElementText(output, CalloutController::NULLIFIED_CALLOUT)),
            Callout(output, InfoTypes::NULLIFY, "0")};
    }
    if (output->Resisted) {
        return {Callout(output, InfoTypes::RESIST,
            CalloutController::GetCalloutText(output, true) + Localize(CalloutController::RESISTED_CALLOUT))};
    }
    if (output->Data->PropertyType == PropertyTypes::DAMAGE)
        return {Callout(output, InfoTypes::DODGE, Localize(CalloutController::DODGE_CALLOUT))};
    return {};
}

/// The icon of the target's guard against blows of that range; empty when it has none.
std::string_view GuardAgainst(const Ptr<OutputData>& output)
{
    const RangeTypes range = output->Controller->Ability->AbilityRangeType;
    if (range == RangeTypes::MELEE && output->Target->MeleeDamageReduction > 0)
        return CalloutController::MELEE_REDUCTION;
    if (range == RangeTypes::RANGED && output->Target->RangedDamageReduction > 0)
        return CalloutController::RANGED_REDUCTION;
    return {};
}

Callouts OfDamage(const Ptr<OutputData>& output)
{
    // A drained hit leaves early, so it shows its total `OutputValue` and no guard, critical or
    // bonus callouts.
    if (output->ElementOutputType == ElementOutputTypes::DRAIN)
        return NameThenAmount(output, InfoTypes::DRAIN, ElementText(output, CalloutController::DRAINED_CALLOUT));

    Callouts callouts;
    const std::string_view guard = GuardAgainst(output);
    if (!guard.empty()) {
        callouts.Add(Callout(output, InfoTypes::NONE,
            CalloutController::GetIconByFamily(guard) + Localize(CalloutController::NULLIFIED_CALLOUT)));
    }

    // Affinity and elemental parts are left out because they get callouts of their own below. A
    // base of -30 with a critical part of -15 reads "45". Under a guard the number is of kind
    // `NULLIFY`, so `IsDamageType` does not count it.
    const Ptr<CalloutInfo> blow = Callout(output, guard.empty() ? InfoTypes::DAMAGE : InfoTypes::NULLIFY,
        Amount(output->BaseOutput + output->CriticalOutput));
    blow->CriticalHit = output->CriticalHit;
    blow->Dodged = output->Dodged;
    callouts.Add(blow);

    // Only a negative part is extra damage; zero or a positive value adds no callout.
    if (output->AffinityOutput < 0) {
        const auto affinity = GameplayUtility::GetAbilityAffinityType(output->Controller->Ability);
        callouts.Add(FollowUp(output, InfoTypes::AFFINITY_DAMAGE, BonusText(output->AffinityOutput)));
        // `back()` is the affinity callout just added, so this must stay directly after the `Add`.
        callouts.back()->IconString = "attack_" + base::ToLower(EnumName(affinity));
    }
    if (output->ElementalOutput < 0) {
        callouts.Add(FollowUp(output, InfoTypes::ELEMENTAL_DAMAGE,
            CalloutController::GetElementalDamageIcon(output) + BonusText(output->ElementalOutput)));
    }
    return callouts;
}

Callouts OfAilment(const Ptr<OutputData>& output)
{
    // The type is passed explicitly because a `MODIFY` effect on health also lands here, and its
    // own type has no word in `WordFor`.
    std::string name = CalloutController::GetCalloutText(output, PropertyTypes::AILMENT, false);
    if (ActsOnHealth(output->Data))
        return NameThenAmount(output, InfoTypes::AILMENT, std::move(name));
    return {Callout(output, InfoTypes::AILMENT, std::move(name))};
}

PropertyTypes ShownType(const OutputData& output)
{
    // A `MODIFY` on health is shown by its sign: -20 and 0 count as an ailment, 15 as a heal. On
    // any other property it stays `MODIFY`, which the caller's switch answers with an empty list.
    if (output.Data->PropertyType == PropertyTypes::MODIFY && ActsOnHealth(output.Data))
        return output.OutputValue <= 0 ? PropertyTypes::AILMENT : PropertyTypes::HEAL;
    return output.Data->PropertyType;
}

}  // namespace

Callouts CalloutInfo::ConvertOutputInfoToCalloutInfo(const Ptr<OutputData>& output)
{
    if (!output->Data)
        return {};
    // Misses are handled before the type is chosen, because their wording depends on why the hit
    // failed.
    if (!output->SuccessfulHit)
        return OfMiss(output);

    const auto familyText = [&output] { return CalloutController::GetCalloutText(output, false); };
    switch (ShownType(*output)) {
    case PropertyTypes::DAMAGE:
        return OfDamage(output);
    case PropertyTypes::HEAL:
        return NameThenAmount(output, InfoTypes::HEAL, familyText());
    case PropertyTypes::SHIELD:
        return NameThenAmount(output, InfoTypes::SHIELD, familyText());
    case PropertyTypes::BUFF:
        return {Callout(output, InfoTypes::BUFF, familyText())};
    case PropertyTypes::DEBUFF:
        return {Callout(output, InfoTypes::DEBUFF, familyText())};
    case PropertyTypes::AILMENT:
        return OfAilment(output);
    default:
        return {};
    }
}

Ptr<CalloutInfo> CalloutInfo::TextToCalloutInfo(std::string text)
{
    const auto callout = New<CalloutInfo>();
    callout->InfoType = InfoTypes::TEXT;
    callout->CalloutText = std::move(text);
    return callout;
}

// For an ailment on health this is true of both its name and its amount, as both carry the same
// kind and property. `info` must not be null.
bool CalloutInfo::IsDamageType(const Ptr<CalloutInfo>& info)
{
    const InfoTypes kind = info->InfoType;
    return kind == InfoTypes::DAMAGE || kind == InfoTypes::AFFINITY_DAMAGE || kind == InfoTypes::ELEMENTAL_DAMAGE
        || (kind == InfoTypes::AILMENT && ActsOnHealth(info->PropertyData));
}

}  // namespace UI
