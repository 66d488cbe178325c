/*
 * Keeps idle cells in one queue for each key: released cells join at the back and `GetCell` takes
 * from the front.
 */
#include "ui/framework/widgets/scrolling/scroll_view_cell_pool.h"

#include "engine/scene/scene_object.h"

namespace QEL::Stavik::UI {
namespace {

constexpr Vec3 Limbo{99999, 99999, 0};

}  // namespace

Ref<ScrollViewCell> ScrollViewCellPool::GetCell(std::string_view key)
{
    List<Ref<ScrollViewCell>>* waiting = _cellPool.Find(key);
    // Taking the cell out of the queue keeps it from being handed out twice.
    return waiting && !waiting->IsEmpty() ? waiting->TakeAt(0) : nullptr;
}

void ScrollViewCellPool::ReleaseCell(std::string_view key, const Ref<ScrollViewCell>& cell)
{
    cell->Object()->SetPosition(Limbo);
    _cellPool[key].Add(cell);
}

void ScrollViewCellPool::Destroy()
{
    for (const auto& [key, waiting] : _cellPool) {
        // Reaches only waiting cells; those handed out are no longer in the map.
        for (const Ref<ScrollViewCell>& cell : waiting)
            engine::Destroy(cell);
    }
    _cellPool.Clear();
}

}  // namespace QEL::Stavik::UI
