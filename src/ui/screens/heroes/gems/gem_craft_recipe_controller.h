#pragma once

#include "client/data/i_consumable.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace UI {

/// What a gem is made from, beside what the player holds of it.
class GemCraftRecipeController : public Component, public IScrollViewDelegate {
public:
    static void Describe(base::Type<GemCraftRecipeController>& type);

    /// Each item's quantity is the one required.
    void Init(List<Ptr<IConsumable>> recipeItems);
    bool HasEnoughRecipes() const;

    int CellCount() override { return _recipeItems.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<ScrollView> RecipeScrollView;

private:
    void OnCreated() override { RecipeScrollView->SetDelegate(this); }

    List<Ptr<IConsumable>> _recipeItems;
};

}  // namespace UI
