#include "engine/input/hit_tester.h"

#include <tuple>

namespace engine {
namespace {

List<Ref<HitTester>> enabledTesters;

auto Rank(const PointerHit& hit)
{
    return std::tuple(hit.CameraDepth, hit.SortOrder, -hit.Distance, hit.Depth);
}

}  // namespace

PointerHit HitTester::TopHit(Vec2 screenPoint)
{
    List<PointerHit> hits;
    for (const Ref<HitTester>& tester : enabledTesters)
        tester->HitTest(screenPoint, hits);
    return hits.IsEmpty() ? PointerHit() : std::ranges::max(hits, {}, Rank);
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
