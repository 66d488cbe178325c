/*
 * Fills the loadout tray from the hero's `Selected` list and writes the tray's content back to it.
 * `GenerateTrayCards` puts an innate card in its own container and the others in the tray in
 * reverse order; `UpdateCharacter` reads both and undoes the reversal. The two must therefore
 * change together.
 */
#include "ui/screens/heroes/spellbook/ability_loadout_controller.h"

#include "base/type.h"
#include "client/data/tables/progress/feature_data.h"
#include "ui/screens/heroes/spellbook/equip_loadout_controller.h"

namespace UI {

void AbilityLoadoutController::Describe(base::Type<AbilityLoadoutController>& type)
{
    type.Base<EquipLoadoutTrayController>().Field("InnateContainer", &AbilityLoadoutController::InnateContainer);
}

void AbilityLoadoutController::OnDisabled()
{
    if (InnateContainer)
        InnateContainer->SetActive(false);
}

bool AbilityLoadoutController::IsAbilityEquippable(const Ptr<ICard>& card) const
{
    return Hero()->GetAbilityFromId(card->Id()) != nullptr;
}

bool AbilityLoadoutController::IsAbilityEquipped(const Ptr<ICard>& card) const
{
    return Hero()->Selected.Contains(card->Id());
}

List<Ptr<ICard>> AbilityLoadoutController::GetICardListForCharacter() const
{
    List<Ptr<ICard>> cards;
    for (const Ptr<AbilityData>& row : Tables()->Abilities->GetCharacterAbilities(Hero()->GetCharacterData())) {
        const Ptr<Ability> owned = Hero()->GetAbilityFromId(row->ID);
        // A card the hero does not own is built from its table row, so the list covers locked
        // cards too; `IsAbilityEquippable` tells them apart.
        const Ptr<Ability> card = owned ? owned : Ability::ValueOf(row, 1);
        if (!card->IsHidden())
            cards.Add(card);
    }
    return cards;
}

void AbilityLoadoutController::GenerateTrayCards()
{
    ClearTray();
    const Ptr<Character> hero = Hero();
    List<Ptr<Ability>> equipped;
    for (const Ptr<Ability>& card : hero->GetAbilitiesFromIds(hero->Selected)) {
        if (card->GetAbilityData()->ActivationType == GameplayCommon::ActivationTypes::INNATE)
            AddCardToTray(card, true)->SetParent(InnateContainer, KeepPose::Local);
        else
            equipped.Add(card);
    }

    const auto slots = Tables()->FeatureUnlock->GetAbilitySlotUnlockData();
    // Each card needs both a slot and the level for it: with slots at levels 1, 5 and 10, a level
    // 6 hero with three cards shows the first two. The smaller count keeps both lookups in range.
    for (int i = 0; i < std::min(slots.Count(), equipped.Count()); ++i) {
        if (hero->Level >= slots[i]->Level)
            AddCardToTray(equipped[i], false)->SetAsFirstSibling();
    }
}

void AbilityLoadoutController::UpdateCharacter(bool upgrade)
{
    List<std::string> selected = CardIdsIn(CardTrayContainer);
    if (const List<std::string> innate = CardIdsIn(InnateContainer); !innate.IsEmpty())
        selected.Add(innate.front());
    std::ranges::reverse(selected);
    Hero()->Selected = std::move(selected);
    LoadoutController->UpdateCharacter(upgrade);
}

}  // namespace UI
