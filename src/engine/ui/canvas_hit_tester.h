#pragma once

#include "engine/input/hit_tester.h"

namespace engine {

/// Lets the pointer touch the graphics of the canvas on its object. A nested canvas needs one of its own.
class CanvasHitTester final : public HitTester {
public:
    void HitTest(Vec2 screenPoint, List<PointerHit>& hits) const override;
};

}  // namespace engine
