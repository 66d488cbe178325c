/*
 * Maps ability, affinity, element, class and rarity values to sprite names, inline icon numbers
 * and localized text. The affinity and ability lookups share the IconOf functions, which return
 * sprite and inline number as a pair, so the two forms of an icon stay in step. Nothing here keeps
 * state; apart from elements, unknown values are logged and get a fallback.
 */
#include "ui/battle/cards/ability_ui_helper.h"

#include "base/format.h"
#include "base/log.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"

namespace UI::AbilityUIHelper {
namespace {

using namespace GameplayCommon;
namespace CM = ConstantsManager::CM;

// The defaults are what callers receive for an unknown type: an empty sprite name and an inline
// index of -1.
struct Icon {
    const char* Sprite = "";
    int InlineIndex = -1;
};

struct RarityName {
    const char* OfAbility;
    const char* OfCompanion;
};

// Ordered by rarity from 1 upwards, since GetLocalizedRarity indexes it by position. A new rarity
// belongs at the end, and the range check follows the array's size.
constexpr RarityName RarityNames[] = {
    {"ID_BUTTON_COMMON", "ID_COMPANION_RARITY_COMMON"},
    {"ID_BUTTON_UNCOMMON", "ID_COMPANION_RARITY_UNCOMMON"},
    {"ID_BUTTON_RARE", "ID_COMPANION_RARITY_RARE"},
    {"ID_BUTTON_EPIC", "ID_COMPANION_RARITY_EPIC"},
    {"ID_BUTTON_LEGENDARY", "ID_COMPANION_RARITY_LEGENDARY"},
};

Icon IconOf(AffinityTypes affinityType)
{
    switch (affinityType) {
    case AffinityTypes::STR:
        return {"icon_attack_str", CM::INLINE_AFFINITY_ICON_STR};
    case AffinityTypes::DEX:
        return {"icon_attack_dex", CM::INLINE_AFFINITY_ICON_DEX};
    case AffinityTypes::INT:
        return {"icon_attack_int", CM::INLINE_AFFINITY_ICON_INT};
    case AffinityTypes::ARM:
        return {"icon_attack_arm", CM::INLINE_AFFINITY_ICON_ARM};
    default:
        base::LogError("Unknown Affinity Type");
        return {};
    }
}

// Only attacks take their icon from the affinity; for heals and shields that argument is ignored.
Icon IconOf(AbilityTypes abilityType, AffinityTypes affinityType)
{
    switch (abilityType) {
    case AbilityTypes::ATTACK:
        return IconOf(affinityType);
    case AbilityTypes::HEAL:
        return {"icon_heal", CM::INLINE_ABILITY_ICON_HEAL};
    case AbilityTypes::SHIELD:
        return {"icon_defense", CM::INLINE_ABILITY_ICON_SHIELD};
    default:
        base::LogError("Unknown Ability Type");
        return {};
    }
}

// Every path returns one of the four affinities known to IconOf, so the class lookup never ends
// with an index of -1. An unhandled class is logged and shown as DEX.
AffinityTypes AffinityOf(ClassTypes classType)
{
    switch (classType) {
    case ClassTypes::DIZUZIR:
    case ClassTypes::JACK:
        return AffinityTypes::DEX;
    case ClassTypes::SCARECROW:
        return AffinityTypes::INT;
    case ClassTypes::TINMAN:
        return AffinityTypes::ARM;
    case ClassTypes::LION:
        return AffinityTypes::STR;
    default:
        base::LogError("Unhandled class type: {} - showing placedholder affinity icon", base::EnumName(classType));
        return AffinityTypes::DEX;
    }
}

}  // namespace

std::string GetSpriteNameByAffinityType(AffinityTypes affinityType)
{
    return IconOf(affinityType).Sprite;
}

std::string GetSpriteNameByAbilityType(AbilityTypes abilityType, AffinityTypes affinityType)
{
    return IconOf(abilityType, affinityType).Sprite;
}

std::string GetSpriteNameByElementType(ElementTypes elementType)
{
    switch (elementType) {
    case ElementTypes::FIRE:
        return "icon_element_fire";
    case ElementTypes::ICE:
        return "icon_element_ice";
    case ElementTypes::LIGHTNING:
        return "icon_element_lightning";
    case ElementTypes::EARTH:
        return "icon_element_earth";
    case ElementTypes::SHADOW:
        return "icon_element_shadow";
    default:
        // An element without an icon yields an empty name and, unlike the other lookups, no log
        // entry.
        return {};
    }
}

int GetInlineIconByAffinityType(AffinityTypes affinityType)
{
    return IconOf(affinityType).InlineIndex;
}

int GetInlineIconByAbilityType(AbilityTypes abilityType, AffinityTypes affinityType)
{
    return IconOf(abilityType, affinityType).InlineIndex;
}

std::string GetInlineAffinityByClass(ClassTypes classType)
{
    // Puts the icon's number into the inline text pattern, giving a string that can be placed
    // within other text.
    return Format(CM::INLINE_CURRENCY_TEXT, GetInlineIconByAffinityType(AffinityOf(classType)));
}

std::string GetLocalizedRarity(int rarity, ICardType cardType)
{
    // Rarities count from 1, so 0 is rejected along with anything above the table's size; the
    // caller then gets an empty string.
    if (rarity < 1 || rarity > std::ssize(RarityNames)) {
        base::LogError("Unknown rarity type: {}", rarity);
        return {};
    }
    // Rarity 3 reads entry 2, the rare one.
    const RarityName& name = RarityNames[rarity - 1];
    // Any card type other than ABILITY uses the companion wording.
    return Localize(cardType == ICardType::ABILITY ? name.OfAbility : name.OfCompanion);
}

}  // namespace UI::AbilityUIHelper
