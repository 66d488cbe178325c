#pragma once

#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/screens/heroes/gems/gem_button_controller.h"
#include "ui/screens/heroes/gems/gem_craft_cell_controller.h"

namespace UI {

class FXUIController;
class GemCraftRecipeController;

/// The forge: the gems of each family from the highest tier down, and what it takes to craft the selected one.
class GemCraftController : public WindowController, public IScrollViewDelegate {
public:
    static constexpr auto GEM_CRAFT_FTE_PREFIX = "fte_gemcraft";

    static void Describe(base::Type<GemCraftController>& type);
    static bool IsUnlocked(const GemData& gem);
    static std::string UnlockText(const GemData& gem);

    /// Shows the gem's family, and selects the best of it that the player's level allows.
    void SelectGemType(const Ptr<GemData>& gemType);
    /// The cell is the one that was tapped, if any.
    void SelectGem(const Ptr<GemData>& gem, const Ref<GemCraftCellController>& craftCellController = {});
    /// Sees to the fee first.
    void OnCraftGem();
    void CraftGem();
    void OnEquipGem();
    void ShowCalloutText(const std::string& gemName);

    int CellCount() override { return _gemCraftList.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<SceneObject> GemTabContainer;
    Ref<SceneObject> GemCraftContainer;
    Ref<engine::Image> SelectedGemImage;
    Ref<engine::Text> SelectedGemName;
    Ref<engine::Text> SelectedGemStats;
    Ref<ButtonBaseController> CraftButton;
    Ref<engine::Text> CraftCost;
    Ref<::ScrollView> ScrollView;
    Ref<engine::Animator> CalloutAnimator;
    Ref<engine::Text> CalloutText;
    Ref<GemCraftRecipeController> RecipeScrollView;
    Ref<FXUIController> FXController;

private:
    void OnCreated() override;
    void OnStarted() override;

    /// The place of the first gem that passes the test, or else the last place.
    int PlaceOf(const std::function<bool(const GemData&)>& test) const;
    void ShowCraftButton();
    void OnCrafted();

    List<Ptr<GemData>> _gemCraftList;
    Ptr<GemData> _selectedGem;
    List<Ref<GemCraftCellController>> _cellControllers;
    GemButtonController::Buttons _gemButtonControllers;
};

}  // namespace UI
