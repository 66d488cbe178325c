#pragma once

#include "engine/scene/component.h"

namespace engine {
class Canvas;
}

/// Shows the canvas on its object, and stops the game's time, from one press of the back key to the next. A press
/// that a window's back button takes is left to that window.
class PauseManager : public Component {
public:
    static void Describe(base::Type<PauseManager>& type);

    /// Stops time, or lets it run again.
    void Pause();
    void Quit();

protected:
    void OnStarted() override;
    void Tick() override;

private:
    Ref<engine::Canvas> canvas;
};
