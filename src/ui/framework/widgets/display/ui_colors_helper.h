#pragma once

#include "engine/scene/color.h"

/// The colours of the palette, which is loaded on first use. What it lacks is white.
namespace UI::UIColorsHelper {

inline constexpr auto UICOLORS_PREFAB_PATH = "UI/0.0_Global/UIColors";

void LoadColorsFromPrefab();
/// Rarities count from 1.
Color GetRarityColor(int rarity);
/// Blends between the palette's entries, for a share of health from 0 to 1.
Color GetHealthColor(float health);

}  // namespace UI::UIColorsHelper

namespace UIColorsHelper = UI::UIColorsHelper;
