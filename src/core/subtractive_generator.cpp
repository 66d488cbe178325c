/*
 * Fills a table from the seed, then makes each draw the difference of two entries and writes it
 * back over the first. A call to Next or NextDouble takes one raw draw, or two for a range wider
 * than INT_MAX.
 */
#include "core/subtractive_generator.h"

#include "base/error.h"

#include <fmt/core.h>

#include <climits>
#include <cstdint>

namespace QEL {
namespace {

constexpr int Modulus = INT_MAX;
constexpr int SeedBase = 161803398;
constexpr int WarmUpRounds = 4;

int Subtract(int a, int b)
{
    const int difference = a - b;
    return difference < 0 ? difference + Modulus : difference;
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(int seed)
{
    // The absolute value of INT_MIN does not fit an int. Seeds 5 and -5 start the same sequence.
    int previous = SeedBase - (seed == INT_MIN ? INT_MAX : std::abs(seed));
    int current = 1;
    _table[Lag] = previous;
    for (int i = 1; i < Lag; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill each entry from 1 to 54
        // once.
        _table[21 * i % Lag] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }

    for (int round = 0; round < WarmUpRounds; ++round) {
        for (int i = 1; i <= Lag; ++i)
            _table[i] = Subtract(_table[i], _table[1 + (i + 30) % Lag]);
    }
}

int SubtractiveGenerator::Next(int min, int max)
{
    if (min > max)
        throw base::Error(fmt::format("Cannot draw a number from {} to {}", min, max));

    // Computed in 64 bits, because INT_MIN to INT_MAX spans 4294967295.
    const int64_t range = int64_t{max} - min;
    const double fraction = range <= Modulus ? NextDouble() : NextWideDouble();
    return static_cast<int>(static_cast<int64_t>(fraction * static_cast<double>(range)) + min);
}

double SubtractiveGenerator::NextDouble()
{
    return NextRaw() * (1.0 / Modulus);
}

int SubtractiveGenerator::NextRaw()
{
    _inext = _inext % Lag + 1;
    _inextp = _inextp % Lag + 1;

    int draw = _table[_inext] - _table[_inextp];
    // Keeps NextDouble below 1.
    if (draw == Modulus)
        --draw;
    if (draw < 0)
        draw += Modulus;
    return _table[_inext] = draw;
}

// One draw has only 31 bits; a second one gives the sign.
double SubtractiveGenerator::NextWideDouble()
{
    const int magnitude = NextRaw();
    const bool negative = NextRaw() % 2 == 0;
    // Shifts -(Modulus - 1) to 0 and Modulus - 1 to 2 * Modulus - 2, just under the divisor.
    return ((negative ? -magnitude : magnitude) + (Modulus - 1.0)) / (2.0 * Modulus - 1);
}

}  // namespace QEL
