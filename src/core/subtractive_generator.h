#pragma once

#include <array>

namespace QEL {

/// Knuth's subtractive random number generator. Both peers of a live match must draw the same sequence from it, so
/// every step is fixed, the 32-bit overflow of large seeds included.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(int seed);

    /// From `min` up to but not including `max`. Equal ends still use up a draw; min > max throws, and uses none.
    int Next(int min, int max);
    /// From 0 up to but not including 1.
    double NextDouble();

private:
    static constexpr int Lag = 55;

    int NextRaw();
    double NextWideDouble();

    std::array<int, Lag + 1> _table{};  // Entry 0 takes no part.
    int _inext = 0;
    int _inextp = 21;
};

}  // namespace QEL
