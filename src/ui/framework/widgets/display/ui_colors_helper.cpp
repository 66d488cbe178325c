/*
 * Answers colour lookups from two lists held for the whole program. A lookup that finds its list
 * empty loads the palette, which fills both; if the list is still empty, the answer is white and
 * the next lookup tries again.
 */
#include "ui/framework/widgets/display/ui_colors_helper.h"

#include "engine/scene/frame.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/display/ui_colors.h"

namespace UI::UIColorsHelper {
namespace {

using HealthColor = UIColors::HealthColor;

List<Color> RarityColors;
/// From full health down.
List<HealthColor> HealthColors;

// An empty list is also the sign that the palette is not loaded, so a lookup after this would load
// it anew.
const engine::ShutdownStep ForgetPalette{[] {
    RarityColors.Clear();
    HealthColors.Clear();
}};

}  // namespace

void LoadColorsFromPrefab()
{
    const Ref<SceneObject> original = UIManager::LoadPrefab(UICOLORS_PREFAB_PATH, false);
    const Ref<UIColors> palette = original ? original->GetComponent<UIColors>() : nullptr;
    if (!palette)
        return;
    RarityColors = palette->RarityColors;
    HealthColors = palette->HealthColors;
    // The negated key puts the highest `StartValue` first, an order that the search in
    // `GetHealthColor` relies on.
    HealthColors.SortBy([](const HealthColor& entry) { return -entry.StartValue; });
}

Color GetRarityColor(int rarity)
{
    if (RarityColors.IsEmpty())
        LoadColorsFromPrefab();
    // Rarity 1 is index 0; rarity 0 and those past the end of the list give white.
    return RarityColors.HasIndex(rarity - 1) ? RarityColors[rarity - 1] : Color::White;
}

Color GetHealthColor(float health)
{
    if (HealthColors.IsEmpty())
        LoadColorsFromPrefab();
    if (HealthColors.IsEmpty())
        return Color::White;

    // Finds the first entry, going down, that the health reaches, and blends it with the one
    // above. With entries at 1, 0.5 and 0, a health of 0.75 reaches index 1 and lies halfway
    // between the first two colours.
    const int reached = HealthColors.FindIndex([&](const HealthColor& entry) { return health >= entry.StartValue; });
    // Health below the lowest entry takes that entry's colour unblended.
    if (reached < 0)
        return HealthColors.back().Color;
    // At or above the top entry `reached` is 0, and `max` makes both ends that same entry.
    const HealthColor& upper = HealthColors[std::max(reached - 1, 0)];
    const HealthColor& lower = HealthColors[reached];
    return Lerp(upper.Color, lower.Color, base::InverseLerp(upper.StartValue, lower.StartValue, health));
}

}  // namespace UI::UIColorsHelper
