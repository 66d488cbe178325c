/*
 * Supplies the rows of a scrolling list of companion abilities, taken either from an actor in
 * battle or from the companion's own data. Whichever Init fills the list first decides its
 * content; the scroll view then asks for the cell template and has SetCell fill each row.
 */
#include "ui/screens/heroes/card_popups/companion_abilities_scroll_view.h"

#include "base/type.h"
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/utility/ability_lookups.h"
#include "client/data/constants/template_paths.h"
#include "ui/screens/heroes/card_popups/companion_ability_cell.h"

namespace UI {
namespace {

using namespace GameplayCommon;

/// The icon for an ability that has no effect of any family.
std::string PlainFamilyOf(const AbilityData& row)
{
    if (row.AbilityType == AbilityTypes::SHIELD)
        return "shld";
    if (row.AbilityType == AbilityTypes::HEAL)
        return "heal";
    // Only attacks are told apart by affinity. Other types, and attacks of an affinity not listed
    // below, get an empty id.
    if (row.AbilityType != AbilityTypes::ATTACK)
        return {};
    switch (row.AffinityType) {
    case AffinityTypes::STR:
        return "affinity_str";
    case AffinityTypes::DEX:
        return "affinity_dex";
    case AffinityTypes::INT:
        return "affinity_int";
    case AffinityTypes::ARM:
        return "affinity_arm";
    default:
        return {};
    }
}

}  // namespace

void CompanionAbilitiesScrollView::Describe(base::Type<CompanionAbilitiesScrollView>& type)
{
    type.Base<Component>().Field("_ScrollView", &CompanionAbilitiesScrollView::_ScrollView);
}

void CompanionAbilitiesScrollView::Init(const Ref<ActorController>& actor)
{
    if (!actor)
        return;
    // A list that came out empty does not count as filled, so the next Init tries again. The view
    // is marked dirty either way.
    if (_companionAbilities.IsEmpty()) {
        for (const Ref<AbilityController>& ability : actor->AbilityControllers) {
            ability->AbilityBase()->SetTargetRangeString(Ability::GetAbilityTargetRange(ability));
            _companionAbilities.Add(ability->AbilityBase());
        }
    }
    _ScrollView->SetDirty();
}

void CompanionAbilitiesScrollView::Init(const Ptr<Companion>& companion)
{
    if (!companion)
        return;
    if (_companionAbilities.IsEmpty())
        _companionAbilities = companion->GetCompanionAbilities();
    _ScrollView->SetDirty();
}

std::string CompanionAbilitiesScrollView::GetCellPath(int)
{
    return ConstantsManager::CM::COMPANION_ABILITY_CELL_TEMPLATE;
}

// The index must lie below CellCount(), as it is used unchecked.
void CompanionAbilitiesScrollView::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const Ptr<Ability>& ability = _companionAbilities[index];
    std::string family = GameplayUtility::GetFirstFamilyID(ability);
    // An id of "hide" counts as no family: a strength attack marked so falls back to
    // "affinity_str".
    if (family.empty() || family == "hide")
        family = PlainFamilyOf(*ability->GetAbilityData());
    cell->GetComponent<CompanionAbilityCell>()->Init(
        family, ability->LocalizedName(), ability->LocalizedDescription(), ability->TargetType());
}

}  // namespace UI
