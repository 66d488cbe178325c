/*
 * Holds a counter that its methods keep between 0 and MaxCount.
 */
#pragma once

#include "base/numbers.h"

/// Counts down the turns that a knock-back holds an actor up.
struct KnockbackInfo {
    static constexpr int MaxCount = 5;

    static KnockbackInfo CopyToNew(const KnockbackInfo& info) { return info; }

    void AddCounter(int count)
    {
        KnockbackActive = true;
        // A count of 3 with 4 more stops at 5.
        KnockbackCount = base::Clamp(KnockbackCount + count, 0, MaxCount);
    }

    void StartCount()
    {
        CanCount = true;
        // Starting already uses up one count, so 3 becomes 2 here.
        SubtractCounter();
    }

    void SubtractCounter() { KnockbackCount = base::Clamp(KnockbackCount - 1, 0, MaxCount); }
    bool CanStart() const { return KnockbackCount == 0; }
    void Clear() { *this = {}; }

    bool KnockbackActive = false;
    bool CanCount = false;
    int KnockbackCount = 0;
};
