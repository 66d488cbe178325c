/*
 * Supplies the companion side of the loadout tray: which cards exist, which may be equipped, and
 * where the choice is stored.
 */
#pragma once

#include "ui/screens/heroes/spellbook/equip_loadout_tray_controller.h"

namespace UI {

/// The tray of companions.
class CompanionLoadoutController : public EquipLoadoutTrayController {
public:
    static void Describe(base::Type<CompanionLoadoutController>& type);

    // Asks only whether the card is unlocked; whether it is already equipped is a separate
    // question for IsAbilityEquipped.
    bool IsAbilityEquippable(const Ptr<ICard>& card) const override { return card->IsUnlocked(); }
    bool IsAbilityEquipped(const Ptr<ICard>& card) const override;
    /// The same for every hero.
    List<Ptr<ICard>> GetICardListForCharacter() const override;
    void GenerateTrayCards() override;

protected:
    void UpdateCharacter(bool upgrade) override;
};

}  // namespace UI
