#pragma once

#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

#include <optional>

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
    /// The length along a list of one cell to a line of a cell that needs more or less than the others, which have
    /// `size`; nothing for one of that size.
    virtual std::optional<float> CellLength(int /*index*/, Vec2 /*size*/) { return std::nullopt; }
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::IScrollViewDelegate;
