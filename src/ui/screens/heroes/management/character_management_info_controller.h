#pragma once

#include "ui/screens/heroes/management/character_management_tab.h"

namespace UI {

class ProgressBarWidgetController;
class SelectItemController;

/// The tab with a hero's level, where experience potions are drunk.
class CharacterManagementInfoController : public CharacterManagementTab {
public:
    static void Describe(base::Type<CharacterManagementInfoController>& type);

    void OpenPotionSelect();
    /// Warns first when the hero can use little or nothing of the potion.
    void OnPotionSelected(const Ptr<InventoryItem>& potion);
    void UsePotionOnCharacter();

    Ref<engine::Text> LevelText;
    Ref<ProgressBarWidgetController> LevelBar;

private:
    void Show(const Ptr<Character>& hero) override;

    void ListPotions();
    Routine ShowGain(Ptr<Character> before);

    Ref<SelectItemController> _picker;
    Ptr<InventoryItem> _selectedPotion;
};

}  // namespace UI
