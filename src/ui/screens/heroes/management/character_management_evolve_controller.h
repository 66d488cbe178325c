/*
 * Holds the preview and recipe state of the evolve tab. The tab is its own list's delegate: Show
 * fills the recipe entries, and the scroll view then asks for them by index.
 */
#pragma once

#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/screens/heroes/management/character_management_tab.h"

namespace engine {
class Sprite;
}

namespace UI {

/// The tab that shows what a hero's next evolution takes, previews all of them, and evolves the hero.
class CharacterManagementEvolveController : public CharacterManagementTab, public IScrollViewDelegate {
public:
    /// One entry of the recipe.
    struct EvolveRecipeInfo {
        std::string ID;
        Ptr<engine::Sprite> RecipeIcon;
        // Owned over required, such as "3/5".
        std::string Progress;
        bool Complete = false;
    };

    static void Describe(base::Type<CharacterManagementEvolveController>& type);

    void OnClickLeft() { Page(-1); }
    void OnClickRight() { Page(1); }
    void OnClickInfo() { OpenStatsInfo(); }
    void OnClickEvolve();

    int CellCount() override { return _recipes.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<ScrollView> RecipesScrollView;
    Ref<ButtonBaseController> EvolveButton;
    Ref<engine::Text> EvolveCost;
    Ref<SceneObject> EvoPreviewGroup;
    Ref<SceneObject> UnlockedEvoGroup;
    Ref<SceneObject> LockedEvoGroup;
    Ref<engine::Text> UnlockedEvoText;
    Ref<engine::Text> LockedEvoText;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void Show(const Ptr<Character>& hero) override;

    void ListRecipes(const Ptr<EvolutionData>& next);
    void Page(int step);
    void UpdateEvo();
    Routine GlowPreviewedPip();
    void ShowControls(bool show);
    void PlayEvolution(const Ptr<Character>& before);
    void ShowSummary(const Ptr<Character>& before);

    List<EvolveRecipeInfo> _recipes;
    // The hero's own evolution, counted from zero.
    int _currentEvo = 0;
    // The one on view, kept by Page between 0 and the evolution count less one. It differs from
    // _currentEvo only during a preview.
    int _selectedEvo = 0;
    // Covers the level and the recipe alone; UpdateEvo also requires that no other evolution is
    // being previewed.
    bool _canEvolve = false;
};

}  // namespace UI
