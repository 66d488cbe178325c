#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace UI {

/// The chat rooms' part of their game mode: it opens the chat window, and leaves the mode.
class FizzMainController : public Component {
public:
    using Action = std::function<void()>;

    /// Loads the chat window's template ahead, without making one.
    void PreloadFizzPrefabs();
    void Init(Action onComplete) { Refresh(std::move(onComplete)); }
    void Refresh(Action onComplete);
    /// Clears the chat's badges, and goes back to the guild when the chat was opened there, otherwise to the hub.
    void QuitFizzMode();
};

}  // namespace UI

using UI::FizzMainController;
