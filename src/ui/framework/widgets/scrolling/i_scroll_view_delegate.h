#pragma once

#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace QEL::Stavik::UI {

/// Tells a `ScrollView` what to show.
class IScrollViewDelegate {
public:
    virtual ~IScrollViewDelegate() = default;

    virtual int CellCount() = 0;
    /// The path of the cell's UI template.
    virtual std::string GetCellPath(int index) = 0;
    /// Fills a cell that comes into view. It may still show another index's data, so set all of it.
    virtual void SetCell(int index, const Ref<ScrollViewCell>& cell) = 0;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::IScrollViewDelegate;
