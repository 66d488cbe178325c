/*
 * Turns linear progress into eased progress by closed formulas, and finds an easing by its exact
 * text name. Ease settles both ends itself, so the formulas see only progress strictly between 0
 * and 1.
 */
#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

float InBack(float t)
{
    constexpr float overshoot = 1.70158f;
    // Negative until t is about 0.63, which makes the pull backwards: at 0.5 it gives 0.25 * (1.35
    // - 1.70), about -0.09.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three ever smaller hops, each a parabola that touches 1.
float Bounce(float t)
{
    // The arcs meet at x = 1, 2 and 2.5 and end at 2.75. For t = 0.5, x is 1.375 and the second
    // arc gives 0.0156 + 0.75, about 0.77.
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float lowest) { return (x - middle) * (x - middle) + lowest; };
    if (x < 1)
        return hop(0, 0);
    if (x < 2)
        return hop(1.5f, 0.75f);
    return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

}  // namespace

float Ease(Easing easing, float progress)
{
    // The ends are exact because some formulas just miss them: InOutExpo would give about 0.0005
    // at 0. Step gets its jump to 1 here.
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;

    const float t = progress;
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::Smooth:
        return t * t * (3 - 2 * t);
    case Easing::In:
        return t * t;
    case Easing::Out:
        return t * (2 - t);
    case Easing::InBack:
        return InBack(t);
    case Easing::OutBack:
        return 1 - InBack(1 - t);
    case Easing::Bounce:
        return Bounce(t);
    case Easing::Elastic:
        return 1 - std::exp2(-10 * t) * std::cos(t * 20 * std::numbers::pi_v<float> / 3);
    case Easing::InOutExpo:
        return t < 0.5f ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
    case Easing::Step:
        return 0;
    }
    return t;
}

std::optional<Easing> ParseEasing(std::string_view name)
{
    static constexpr std::pair<std::string_view, Easing> names[] = {
        {"linear", Easing::Linear},
        {"smooth", Easing::Smooth},
        {"in", Easing::In},
        {"out", Easing::Out},
        {"inBack", Easing::InBack},
        {"outBack", Easing::OutBack},
        {"bounce", Easing::Bounce},
        {"elastic", Easing::Elastic},
        {"inOutExpo", Easing::InOutExpo},
        {"step", Easing::Step},
    };
    for (const auto& [text, easing] : names) {
        if (text == name)
            return easing;
    }
    return std::nullopt;
}

}  // namespace engine
