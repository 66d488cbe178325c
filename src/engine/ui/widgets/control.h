#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// What the widgets that a finger works have in common. One that is switched off still swallows the press.
class Control : public UiComponent, public IPressHandler {
public:
    static void Describe(base::Type<Control>& type);

    /// Its own flag, and that of the canvas groups above it.
    bool IsInteractable() const;
    bool IsInteractableSelf() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    bool _interactable = true;
};

}  // namespace engine
