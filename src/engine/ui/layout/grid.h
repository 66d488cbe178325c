#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Lays children out in rows of cells that all have one size.
class Grid final : public LayoutGroup {
public:
    static void Describe(base::Type<Grid>& type);

    Vec2 CellSize() const { return _cellSize; }
    /// 0 for as many as fit.
    int Columns() const { return _columns; }
    void SetCellSize(Vec2 size) { SetForLayout(_cellSize, size); }
    void SetColumns(int columns) { SetForLayout(_columns, columns); }

private:
    float Measure(const Items& items, Dimension dimension, float across) const override;
    void Arrange(const Items& items, const Rect& room) const override;

    size_t ColumnsFor(size_t count, float width) const;
    float LengthOf(size_t cells, Dimension dimension) const;

    Vec2 _cellSize{100};
    int _columns = 0;
};

}  // namespace engine
