/*
 * Empties its rows, picks a column count for the number of cells, then hands the cells to the rows
 * in order, filling one row before the next.
 */
#include "ui/framework/widgets/scrolling/row_based_grid_widget_controller.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"

namespace UI {

void RowBasedGridWidgetController::Describe(base::Type<RowBasedGridWidgetController>& type)
{
    type.Base<Component>()
        .Field("Rows", &RowBasedGridWidgetController::_Rows)
        .Field("ColumnCount", &RowBasedGridWidgetController::_ColumnCount)
        .Field("MinColumnCount", &RowBasedGridWidgetController::_MinColumnCount);
}

void RowBasedGridWidgetController::Init(const List<Ref<SceneObject>>& cells)
{
    ClearRows();
    const int columns = RecalculateColumnCount(cells.Count());
    const int placed = std::min(cells.Count(), columns * _Rows.Count());
    // With 3 columns, cell 7 goes to row 2. Zero columns make `placed` 0, so the division is never
    // reached.
    for (int i = 0; i < placed; ++i)
        cells[i]->SetParent(_Rows[i / columns], KeepPose::Local);
}

void RowBasedGridWidgetController::ClearRows()
{
    for (const Ref<SceneObject>& row : _Rows)
        row->DestroyChildren();
}

int RowBasedGridWidgetController::RecalculateColumnCount(int cellCount) const
{
    int columns = _ColumnCount;
    // Drops a column while the rest still hold all cells: 7 cells in 3 rows go from 5 columns to
    // 3, as 2 would hold only 6.
    while (columns > std::max(_MinColumnCount, 0) && (columns - 1) * _Rows.Count() >= cellCount)
        --columns;
    return columns;
}

}  // namespace UI
