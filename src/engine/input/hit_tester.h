#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace engine {

/// Tells the pointer which of its objects lie under a point of the screen, for as long as it is enabled.
class HitTester : public Component {
public:
    /// The foremost hit of all enabled testers; its `Object` is empty when there is none.
    static PointerHit TopHit(Vec2 screenPoint);

    /// Adds what it finds, in any order.
    virtual void HitTest(Vec2 screenPoint, List<PointerHit>& hits) const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
