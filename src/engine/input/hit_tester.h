#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace engine {

/// Tells the pointer which of its objects lie under a point of the screen, for as long as it is enabled.
class HitTester : public Component {
public:
    /// The foremost hit of all enabled testers that the lock leaves open; its `Object` is empty when there is none.
    static PointerHit TopHit(Vec2 screenPoint);
    /// Every hit of the testers that the lock leaves open, the foremost first: what lies below an overlay too.
    static List<PointerHit> HitsAt(Vec2 screenPoint);

    /// While the input is locked, only a tester that passes the lock, or lies below one that does, takes hits. The
    /// lock holds every other tester, those made while it is on as well as those that were there before it.
    static void LockInput(bool on);
    static bool IsInputLocked();

    /// Adds what it finds, in any order.
    virtual void HitTest(Vec2 screenPoint, List<PointerHit>& hits) const = 0;

    /// It, and every tester on the objects below it, takes hits while the input is locked.
    bool PassesLock = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool IsOpen() const;
};

}  // namespace engine
