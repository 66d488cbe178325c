/*
 * Lays items out in equal cells, row by row from the top. `Measure` and `Arrange` both take the
 * column count from `ColumnsFor`, so the measured height matches the rows that are placed.
 */
#include "engine/ui/layout/grid.h"

#include "base/type.h"

namespace engine {

void Grid::Describe(base::Type<Grid>& type)
{
    type.Base<LayoutGroup>()
        .Property("CellSize", &Grid::CellSize, &Grid::SetCellSize)
        .Property("Columns", &Grid::Columns, &Grid::SetColumns);
}

float Grid::Measure(const Items& items, Dimension dimension, float across) const
{
    const size_t columns = ColumnsFor(items.size(), dimension == Vertical ? across : AnyLength);
    // Rounds the rows up: 7 items in 3 columns need 3.
    return LengthOf(dimension == Horizontal ? columns : (items.size() + columns - 1) / columns, dimension);
}

void Grid::Arrange(const Items& items, const Rect& room) const
{
    const size_t columns = ColumnsFor(items.size(), room.width);
    const Vec2 align = PointOf(Align());
    const float height = Measure(items, Vertical, room.width);
    const float top = room.y + (room.height - height) * align.y + height;
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t row = i / columns;
        // A short last row is aligned by its own width.
        const float rowWidth = LengthOf(std::min(columns, items.size() - row * columns), Horizontal);
        const float left = room.x + (room.width - rowWidth) * align.x;
        // Y grows upwards, so a cell's lower edge lies `row + 1` rows below the top.
        items[i]->Arrange({left + static_cast<float>(i % columns) * (_cellSize.x + Spacing()),
            top - LengthOf(row + 1, Vertical), _cellSize.x, _cellSize.y});
    }
}

size_t Grid::ColumnsFor(size_t count, float width) const
{
    constexpr float RoundingSlack = 0.01f;
    // The last cell has no gap after it, hence the extra spacing: 170 wide with cells of 50 and
    // gaps of 10 gives 180 / 60, or 3 columns. The slack keeps rounding from making that 2.
    const float fitting = (width + Spacing() + RoundingSlack) / std::max(_cellSize.x + Spacing(), 1.0f);
    return static_cast<size_t>(
        std::clamp(_columns > 0 ? static_cast<float>(_columns) : fitting, 1.0f, static_cast<float>(count)));
}

float Grid::LengthOf(size_t cells, Dimension dimension) const
{
    return static_cast<float>(cells) * _cellSize[dimension] + Gaps(cells);
}

}  // namespace engine
