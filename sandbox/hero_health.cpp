/*
 * Works out a hero's full health from the data tables, and heals heroes after a wave. A hero's
 * record stores the health it has used, not what it has left, so healing first needs the full
 * health from Max and then writes the difference back.
 */
#include "sandbox/hero_health.h"

#include "base/numbers.h"

#include <algorithm>
#include <cmath>

namespace sandbox::HeroHealth {
namespace {

/// Three decimal places, with halves to even, so that the curve gives the client's figures to the unit.
float Rounded(float value)
{
    // 0.0625 becomes 62.5, a half, and so 0.062; other values go to the nearest thousandth.
    const float scaled = value * 1000.0f;
    if (std::abs(scaled - std::trunc(scaled)) == 0.5f)
        return base::RoundHalfEven(scaled) / 1000.0f;
    return (scaled >= 0 ? std::floor(scaled + 0.5f) : std::ceil(scaled - 0.5f)) / 1000.0f;
}

// With the default cap of 60 and power of 120, level 30 between 100 and 1100 gives the fraction
// 29/59, rounded to 0.492. Raised to 1.2 that is 0.427, so the health is 527. Each step is rounded
// before the next, so merging steps can shift the result.
int Grown(const Call& call, int low, int high, int level)
{
    const int cap = call.Data().Constant("grow_lvl_cap").IntOr(60);
    if (level == 1)
        return low;
    if (level == cap)
        return high;
    const float exponent = Rounded(static_cast<float>(call.Data().Constant("grow_chr_pow").IntOr(120)) / 100);
    const int steps = cap - 1;
    const float fraction
        = steps == 0 ? 0 : static_cast<float>(base::Clamp(level, 1, cap) - 1) / static_cast<float>(steps);
    const float progress = Rounded(std::pow(Rounded(fraction), exponent));
    const float value = Rounded(static_cast<float>(low) + static_cast<float>(high - low) * progress);
    return base::Clamp(base::ToInt(static_cast<double>(value)), low, high);
}

}  // namespace

int Max(Call& call, const Json& hero)
{
    const GameData& data = call.Data();
    const Json& character = data.Row("characters", hero["gamedata_id"]);
    // The hero's own evolution goes before the one its character starts with.
    const Json& evolution = data.Row("evolution", hero["evo"].IsNull() ? character["eid"] : hero["evo"]);
    const Json& stats = data.Row("stats", evolution["stat"]);
    int health = Grown(call, stats["hp_base"].IntOr(0), stats["hp_max"].IntOr(0), call.Me().Level());
    for (const Json& gem : hero["gems"].Items())
        health += data.Row("gems", gem)["hp"].IntOr(0);
    return std::max(health, 0);
}

void HealAfterWave(Call& call, float share)
{
    for (Json& hero : call.Me().Heroes().EditItems()) {
        if (!hero["unlocked"].BoolOr(false))
            continue;
        const int most = Max(call, hero);
        const int left = std::max(most - hero["rainbow_used_health"].IntOr(0), 0);
        // A fallen hero stays down unless the share is exactly 1.
        if (left == 0 && share != 1.0f)
            continue;
        // With 1000 in full, 700 used and a share of 0.25, 300 are left and 550 after healing, so
        // 450 is stored as used.
        const int healed = std::min(
            base::ToInt(static_cast<double>(static_cast<float>(most) * share + static_cast<float>(left))), most);
        hero.Set("rainbow_used_health", most - healed);
    }
}

}  // namespace sandbox::HeroHealth
