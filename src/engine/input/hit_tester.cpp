/*
 * Gathers hits from the enabled testers and sorts them, foremost first. Testers join and leave the
 * shared list as they are enabled and disabled. The lock is looked up at each query, so it needs
 * no bookkeeping per tester.
 */
#include "engine/input/hit_tester.h"

#include "engine/scene/frame.h"

#include <tuple>

namespace engine {
namespace {

List<Ref<HitTester>> enabledTesters;
bool inputLocked = false;

const ShutdownStep Unlock{[] { inputLocked = false; }};

// Compared from left to right, greater in front. Distance is negated because the nearer hit wins.
auto Rank(const PointerHit& hit)
{
    return std::tuple(hit.CameraDepth, hit.SortOrder, -hit.Distance, hit.Depth);
}

}  // namespace

PointerHit HitTester::TopHit(Vec2 screenPoint)
{
    const List<PointerHit> hits = HitsAt(screenPoint);
    return hits.IsEmpty() ? PointerHit() : hits.front();
}

List<PointerHit> HitTester::HitsAt(Vec2 screenPoint)
{
    List<PointerHit> hits;
    for (const Ref<HitTester>& tester : enabledTesters) {
        if (tester->IsOpen())
            tester->HitTest(screenPoint, hits);
    }
    // Stable, so hits of equal rank stay in the order in which they were added.
    std::ranges::stable_sort(hits, std::ranges::greater(), Rank);
    return hits;
}

void HitTester::LockInput(bool on)
{
    inputLocked = on;
}

bool HitTester::IsInputLocked()
{
    return inputLocked;
}

bool HitTester::IsOpen() const
{
    if (!inputLocked)
        return true;
    // Starts at the tester's own object, so its own `PassesLock` counts as well as an ancestor's.
    for (const SceneObject* object = Object().Get(); object; object = object->Parent().Get()) {
        for (const Ptr<Component>& component : object->ComponentList()) {
            const auto* tester = base::Cast<HitTester>(component.Get());
            if (tester && tester->PassesLock && !tester->IsDoomed())
                return true;
        }
    }
    return false;
}

void HitTester::OnEnabled()
{
    enabledTesters.AddUnique(this);
}

void HitTester::OnDisabled()
{
    enabledTesters.Remove(this);
}

}  // namespace engine
