#pragma once

#include "engine/scene/color.h"
#include "engine/scene/component.h"

namespace UI {

/// The palette of rarities and of health, on its own template. Read it through `UIColorsHelper`.
class UIColors : public Component {
public:
    struct HealthColor {
        static void Describe(base::Type<HealthColor>& type);

        /// The share of health at which the colour is pure.
        float StartValue = 0;
        engine::Color Color;
    };

    static void Describe(base::Type<UIColors>& type);

    /// From rarity 1 on.
    List<Color> RarityColors;
    List<HealthColor> HealthColors;
};

}  // namespace UI
