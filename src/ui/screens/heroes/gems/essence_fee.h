#pragma once

#include <functional>

namespace UI {

/// Runs the action at once if the player has the essence, and otherwise only when the rest has been bought.
void WithEssence(int cost, std::function<void()> action);

}  // namespace UI
