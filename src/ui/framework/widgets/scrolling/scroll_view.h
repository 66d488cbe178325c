#pragma once

#include "base/event.h"
#include "engine/input/pointer_handlers.h"
#include "ui/framework/widgets/scrolling/i_scroll_view_delegate.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell_pool.h"

namespace engine {
class ScrollArea;
}

namespace QEL::Stavik::UI {

/// A list or grid of any length that keeps only a screenful of cells, on the scroll area of its object.
/// A line is the cells side by side across the scroll axis. All cells have one size, whose proportions are the
/// `aspect` of the first cell's template, unless the delegate gives a cell a length of its own in a list of one cell
/// to a line that is not paged, or the list keeps the template's length.
class ScrollView : public Component, public engine::IDragHandler {
public:
    enum class ScrollDirection { Horizontal, Vertical };

    static void Describe(base::Type<ScrollView>& type);

    Ref<IScrollViewDelegate> Delegate() const { return _delegate; }
    void SetDelegate(const Ref<IScrollViewDelegate>& delegate) { _delegate = delegate; }

    /// Has the list filled anew in the next frame, which also takes it back to its start.
    void SetDirty();
    /// Waits for a pending layout, so it may follow `SetDirty`. A smooth scroll ignores fingers until it arrives.
    void ScrollToIndex(int index, bool immediate);
    void ScrollToPage(int page);
    /// Empty while it is out of view.
    Ref<ScrollViewCell> CellAt(int index) const { return _visibleCells.Get(index); }
    int PageCount() const { return _pageCount; }
    int CurrentPage() const { return _currentPage; }

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    engine::Insets Padding;
    /// The gaps between cells.
    Vec2 CellMargins;
    /// Scales the cells so that a line fills the view.
    bool ForceFitCells = true;
    /// Keeps the first cell template's own length along the axis, however wide a line is: for rows whose content
    /// keeps its size, which a wide window would otherwise stretch along the list with the line.
    bool KeepCellLength = false;
    /// Centres a list that fits into the view, as one page. It then decides `PagedScrollView`.
    bool CenterCells = true;
    ScrollDirection Direction = ScrollDirection::Horizontal;
    /// Cells to a line.
    int LineCount = 1;
    bool PagedScrollView = false;
    /// Lines to a page.
    int GroupsPerPage = 1;
    float SnapSpeed = 10;
    /// A flick faster than so many units a second turns the page, however short it is.
    float InertiaCutoff = 800;

    Event<bool> IsDragging;

private:
    void OnCreated() override;
    void Tick() override;
    void LateTick() override;
    void OnDestroyed() override;

    engine::Dimension Along() const;
    engine::Dimension Across() const { return engine::Across(Along()); }
    Vec2 ViewSize() const;
    /// The padding at the left and at the top.
    Vec2 LeadingPadding() const { return {Padding.left, Padding.top}; }
    int Lines(int cellCount) const { return base::Div(cellCount + LineCount - 1, LineCount); }

    void SetUpScrollView();
    /// The content's length along the axis, with the decision whether it is paged.
    float LayOutLines(int lines);
    /// Asks the delegate for the cells' lengths, when a list of one cell to a line may hold cells of several.
    void MeasureCells(int count);
    void SetUpPaging(int lines);
    Vec2 GetCellSize();
    Vec2 FitCell(Vec2 size) const;
    Vec2 CellPosition(int index) const;

    void UpdateVisibleCells();
    void UpdateCells(float start, float end);
    void UpdatePagedCells(float start, float end);
    void ShowLines(int firstLine, int lastLine);
    void PlaceCell(int index, bool inFront);
    Ref<ScrollViewCell> GetCell(const std::string& path);
    void DeactivateCell(int index);
    static void AlignTransformTopLeft(const Ref<RectTransform>& rect);

    /// How far the list is scrolled: 0 at its first line and 1 at its last, whichever way it runs.
    float Progress() const;
    void SetProgress(float progress);
    float PagePoint(int page) const;
    int GetClosestPage(float progress) const;
    Routine ScrollToIndexRoutine(int index, bool immediate);
    void StepSmoothScroll();
    void StopSmoothScroll();

    Ref<IScrollViewDelegate> _delegate;
    Ref<engine::ScrollArea> _scrollArea;
    ScrollViewCellPool _cellPool;
    OrderedMap<int, Ref<ScrollViewCell>> _visibleCells;
    /// Worked out once, at the first layout with cells.
    std::optional<Vec2> _cellSize;
    /// In paged mode, where each line begins along the axis.
    List<float> _pagedLineStarts;
    /// Where each cell begins along the axis after the padding, and how long it is, when their lengths differ; empty
    /// when all have the one size.
    List<float> _cellStarts;
    List<float> _cellLengths;
    /// The content's position and the view's size when the cells were last updated.
    Vec2 _lastPosition;
    Vec2 _lastViewSize;
    /// The progress that a smooth scroll is heading for.
    std::optional<float> _target;
    int _pageCount = 0;
    int _currentPage = 0;
    /// The page on which the latest drag began.
    int _closestPage = 0;
    bool _needsLayout = true;
};
DESCRIBE_ENUM(ScrollView::ScrollDirection, Horizontal, Vertical);

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::ScrollView;
