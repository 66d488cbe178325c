#pragma once

#include "base/ordered_map.h"
#include "ui/battle/cards/ability_button_loadout_controller.h"

namespace QEL::Client::Model {
class Character;
}

namespace UI {

class EquipLoadoutController;

/// A row of the cards that the selected hero takes into battle. A dropped card replaces the one below it, and the
/// hero's cached list follows at once.
class EquipLoadoutTrayController : public Component {
public:
    struct SlotConfig {
        Ptr<ICard> Ability;
        /// The hero's own attack, which cannot be replaced.
        bool IsInnate = false;
        Ref<AbilityButtonLoadoutController> Controller;
    };

    static void Describe(base::Type<EquipLoadoutTrayController>& type);

    virtual bool IsAbilityEquippable(const Ptr<ICard>& card) const = 0;
    virtual bool IsAbilityEquipped(const Ptr<ICard>& card) const = 0;
    /// What the book shows while this tray is out, owned or not.
    virtual List<Ptr<ICard>> GetICardListForCharacter() const = 0;
    virtual void GenerateTrayCards() = 0;
    void ClearTray();
    void UpdateCards();

    void OnCardReleased(const Ref<SceneObject>& card, Vec3 position, const Ptr<ICard>& ability);
    /// Highlights the slot at a world point. The zero vector ends the preview.
    void PreviewEquip(Vec3 position);
    void ToggleSlotInput(bool held, const Ref<AbilityBase>& origin);
    void OnCardUpdated(const std::string& id, const Ptr<ICard>& ability, bool upgrade);

    Ref<EquipLoadoutController> LoadoutController;

protected:
    /// Writes the tray back into the hero's list.
    virtual void UpdateCharacter(bool upgrade) = 0;

    Ptr<QEL::Client::Model::Character> Hero() const;
    Ref<SceneObject> AddCardToTray(const Ptr<ICard>& card, bool isInnate);
    /// The ids of the slots below a container, in the order of its children.
    List<std::string> CardIdsIn(const Ref<SceneObject>& container) const;

    Ref<SceneObject> CardTrayContainer;

private:
    static bool IsPositionNearSlot(const SlotConfig& slot, Vec3 position);
    Ref<AbilityButtonLoadoutController> FindClosestSlot(Vec3 position) const;

    List<SlotConfig> _traySlots;
    Ref<AbilityButtonLoadoutController> _currentHighligted;
};

}  // namespace UI
