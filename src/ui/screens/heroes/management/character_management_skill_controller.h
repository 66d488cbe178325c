/*
 * Backs a scroll view of talent rows and declares the steps for choosing and drinking a potion.
 * The base tab's `Refresh` fills the shared hero sheet and then calls `Show` here. The scroll
 * view, as this tab is its delegate, takes its number of rows from `_talents`.
 */
#pragma once

#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/screens/heroes/management/character_management_tab.h"
#include "ui/screens/heroes/management/character_skill_cell_controller.h"

namespace UI {

class ProgressBarWidgetController;

/// The tab with a hero's talents, where talent potions are drunk.
class CharacterManagementSkillController : public CharacterManagementTab, public IScrollViewDelegate {
public:
    static void Describe(base::Type<CharacterManagementSkillController>& type);

    void OpenPotionSelect();
    /// Only shows the potion; `UsePotion` spends it.
    void OnPotionSelected(const Ptr<InventoryItem>& potion);
    void UsePotion();

    int CellCount() override { return _talents.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<engine::Text> PotionDescription;
    Ref<engine::Text> InventoryCount;
    Ref<ButtonBaseController> UsePotionButton;
    Ref<engine::Text> LevelText;
    Ref<ProgressBarWidgetController> LevelBar;
    Ref<engine::Image> PotionIcon;
    Ref<ScrollView> TalentsScrollView;
    Ref<SceneObject> NoTalents;

private:
    void OnCreated() override;
    void Show(const Ptr<Character>& hero) override;

    void ListTalents(Character& hero);
    // The hero and the handle come by value because a coroutine keeps its own copies of such
    // parameters, whereas a reference could dangle once the routine has been suspended.
    Routine ShowGain(Ptr<Character> hero, int levelBefore, RoutineHandle earlierGain);

    Ptr<InventoryItem> _selectedPotion;
    List<TalentCellConfig> _talents;
    RoutineHandle _gain;
};

}  // namespace UI
