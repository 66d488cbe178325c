#pragma once

#include "base/ordered_map.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace QEL::Stavik::UI {

/// The cells of one list that are out of view. They wait far away, which is cheaper than switching them off and on.
class ScrollViewCellPool {
public:
    /// The one that has waited longest, or none.
    Ref<ScrollViewCell> GetCell(std::string_view key);
    void ReleaseCell(std::string_view key, const Ref<ScrollViewCell>& cell);
    void Destroy();

private:
    OrderedMap<std::string, List<Ref<ScrollViewCell>>> _cellPool;
};

}  // namespace QEL::Stavik::UI
