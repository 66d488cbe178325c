/*
 * Keeps energy as a point in time instead of a count: Missing turns the seconds until the pool is
 * full into points, and Spend and Add move that time. Spend drains the pool before the extra
 * points; Add fills the pool before them.
 */
#include "sandbox/energy.h"

#include "sandbox/json_tools.h"
#include "sandbox/refusal.h"

#include <algorithm>

namespace sandbox {

Energy::Energy(Call& call, std::string_view pool)
    : _stat(call.Me().Stat())
    , _pool(pool)
    , _fullAtKey("energy_" + _pool + "_recover")
    , _extraKey(_pool + "_energy_extra")
    , _now(call.Now())
    , _secondsPerPoint(static_cast<int>(call.Data().Constant("energy_recover_minutes").DoubleOr(0) * 60))
{
}

void Energy::Spend(int points)
{
    // The pool goes first, so that it starts to refill.
    const int fromPool = std::min(points, std::max(Capacity() - Missing(), 0));
    Require(points >= 0 && Increase(_stat, _extraKey, fromPool - points) >= 0, {"ID_ERROR_NO_ENERGY"});
    if (fromPool > 0)
        _stat.Set(_fullAtKey, _now + SecondsToFull() + fromPool * _secondsPerPoint);
}

void Energy::Add(int points)
{
    const int intoPool = std::min(points, Missing());
    // This may land in the past, which SecondsToFull reads as full.
    _stat.Set(_fullAtKey, _now + SecondsToFull() - intoPool * _secondsPerPoint);
    Increase(_stat, _extraKey, points - intoPool);
}

int Energy::Capacity() const
{
    return _stat["energy_" + _pool + "_max"].AsInt();
}

int64_t Energy::SecondsToFull() const
{
    return std::max<int64_t>(_stat[_fullAtKey].Int64Or(0) - _now, 0);
}

int Energy::Missing() const
{
    // Rounds up: at 300 seconds per point, 301 seconds count as 2 missing points. A zero rate
    // means a pool that is always full.
    return _secondsPerPoint == 0 ? 0 : static_cast<int>((SecondsToFull() + _secondsPerPoint - 1) / _secondsPerPoint);
}

}  // namespace sandbox
