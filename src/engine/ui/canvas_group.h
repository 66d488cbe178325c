#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

/// Fades, greys, locks or lets touches through everything on and below its object.
class CanvasGroup final : public UiComponent {
public:
    static void Describe(base::Type<CanvasGroup>& type);

    /// False when a group on or above the object is not `Interactable`.
    static bool AllowsInteraction(const Ref<Entity>& entity);

    float Alpha = 1;
    /// These two add to those of the graphics.
    float Desaturation = 0;
    float Brightness = 0;
    /// While false, buttons and the like do nothing, but still keep touches from what lies behind them.
    bool Interactable = true;
    /// While false, touches pass through.
    bool BlocksHits = true;
    bool IgnoreParentGroups = false;
};

}  // namespace engine
