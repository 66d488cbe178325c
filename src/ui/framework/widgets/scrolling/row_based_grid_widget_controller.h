#pragma once

#include "engine/scene/component.h"

namespace UI {

/// Deals objects out over fixed rows, as evenly as its column counts allow.
class RowBasedGridWidgetController : public Component {
public:
    static void Describe(base::Type<RowBasedGridWidgetController>& type);

    /// Cells for which there is no room stay where they are.
    void Init(const List<Ref<SceneObject>>& cells);
    void ClearRows();
    /// The fewest columns that hold so many cells.
    int RecalculateColumnCount(int cellCount) const;

private:
    List<Ref<SceneObject>> _Rows;
    int _ColumnCount = 0;
    int _MinColumnCount = 0;
};

}  // namespace UI

using UI::RowBasedGridWidgetController;
