#pragma once

#include "base/ref.h"
#include "engine/scene/math.h"

#include <array>

/// Hands out the slots of the mask regions that shaders can read as one matrix. Slot 0 covers everything.
class SuperRectManager : public base::Object {
public:
    static constexpr int kMaxSuperRects = 4;

    static Ref<SuperRectManager> Instance();
    static int GetDefaultSuperRectIndex() { return 0; }

    void Init();
    /// Two masks can have a slot of their own; any more are an error, and get the default one.
    int GetNewSuperRectIndex();
    void RemoveSuperRect(int index);
    /// Turns the default region by a quarter and publishes all regions.
    void Update();

private:
    /// Each is (x min, y min, x max, y max).
    std::array<Vec4, kMaxSuperRects> superRectMasks;
    std::array<bool, kMaxSuperRects> superRectSlotsUsed{};
    int numSuperRects = 0;
    int frameCount = 0;
};
