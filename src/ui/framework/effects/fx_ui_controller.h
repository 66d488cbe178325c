#pragma once

#include "engine/scene/component.h"

namespace UI {

enum class FXEventType { BUTTON_DOWN, BUTTON_UP, PLAY };

/// Plays particles and effects on a screen.
class FXUIController : public Component {
public:
    void PlayParticle(int index);
    void StopPartcle(int index);
    void OnFXEvent(FXEventType type);
    void ToggleOccludingObjects(bool on);
};

}  // namespace UI

using UI::FXUIController;
