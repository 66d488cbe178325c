#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a movement gathers and loses speed between its two ends.
enum class Easing { Linear, Smooth, In, Out, InBack, OutBack, Bounce, Elastic, InOutExpo, Step };

/// Maps progress from 0 to 1 onto the eased progress, which may overshoot on the way.
float Ease(Easing easing, float progress);

/// The easing that content names as "linear", "outBack" and so on.
std::optional<Easing> ParseEasing(std::string_view name);

}  // namespace engine
