#pragma once

#include "ui/screens/heroes/spellbook/equip_loadout_tray_controller.h"

namespace UI {

/// The tray of ability cards. It shows them from right to left, and the innate card in a holder of its own.
class AbilityLoadoutController : public EquipLoadoutTrayController {
public:
    static void Describe(base::Type<AbilityLoadoutController>& type);

    bool IsAbilityEquippable(const Ptr<ICard>& card) const override;
    bool IsAbilityEquipped(const Ptr<ICard>& card) const override;
    List<Ptr<ICard>> GetICardListForCharacter() const override;
    void GenerateTrayCards() override;

protected:
    void OnEnabled() override { InnateContainer->SetActive(true); }
    void OnDisabled() override;
    void UpdateCharacter(bool upgrade) override;

private:
    Ref<SceneObject> InnateContainer;
};

}  // namespace UI
