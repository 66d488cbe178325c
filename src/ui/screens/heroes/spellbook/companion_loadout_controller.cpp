/*
 * Lists every companion in the table as a card, fills the tray with the hero's chosen ones, and
 * writes the tray's ids back to the hero after a change.
 */
#include "ui/screens/heroes/spellbook/companion_loadout_controller.h"

#include "base/type.h"
#include "client/data/model/heroes/companion.h"
#include "progression/character_manager.h"
#include "ui/screens/heroes/spellbook/equip_loadout_controller.h"

namespace UI {

void CompanionLoadoutController::Describe(base::Type<CompanionLoadoutController>& type)
{
    type.Base<EquipLoadoutTrayController>();
}

bool CompanionLoadoutController::IsAbilityEquipped(const Ptr<ICard>& card) const
{
    return Hero()->SelectedCompanions.Contains(card->Id());
}

List<Ptr<ICard>> CompanionLoadoutController::GetICardListForCharacter() const
{
    List<Ptr<ICard>> cards;
    if (!Tables()->Companions)
        return cards;
    for (const Ptr<CompanionData>& row : Tables()->Companions->Items) {
        const Ptr<Companion> owned = CharacterManager::Instance()->GetPlayerCompanionById(row->ID);
        // A companion the player does not own still gets a card, built from its table row with 1
        // as the second argument.
        cards.Add(owned ? owned : Companion::ValueOf(row, 1));
    }
    return cards;
}

void CompanionLoadoutController::GenerateTrayCards()
{
    ClearTray();
    for (const Ptr<Companion>& companion : CharacterManager::Instance()->GetCharacterCompanions(Hero()))
        AddCardToTray(companion, false);
}

void CompanionLoadoutController::UpdateCharacter(bool upgrade)
{
    // The hero's list comes first, because the screen's update asks IsAbilityEquipped, which reads
    // it.
    Hero()->SelectedCompanions = CardIdsIn(CardTrayContainer);
    LoadoutController->UpdateCharacter(upgrade);
}

}  // namespace UI
