/*
 * Shows a long list through a few reused cells. `SetDirty` returns the visible cells to the pool
 * and asks for a layout, which `Tick` carries out: it sizes the content, works out line positions
 * and fills the cells in view. `LateTick` then updates the cells whenever the content has moved or
 * the view has changed size. The measuring methods leave their results in `_cellSize`,
 * `_cellStarts` and `_pagedLineStarts`, which the placing methods read, so layout has to come
 * first.
 */
#include "ui/framework/widgets/scrolling/scroll_view.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/assets/short_key.h"
#include "engine/ui/layout/aspect_fitter.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets/scroll_area.h"
#include "ui/framework/assets/ui_manager.h"

namespace QEL::Stavik::UI {
namespace {

using base::ToInt;

const engine::ShortKey AspectKey{"aspect", "AspectFitter.Ratio"};

/// The size of a cell whose template gives no proportions.
constexpr Vec2 SquareCell{10, 10};
/// Keeps a line that ends exactly at its page's edge on that page.
constexpr float EdgeTolerance = 0.01f;

}  // namespace

void ScrollView::Describe(base::Type<ScrollView>& type)
{
    type.Base<Component>()
        .Field("Padding", &ScrollView::Padding)
        .Field("CellMargins", &ScrollView::CellMargins)
        .Field("ForceFitCells", &ScrollView::ForceFitCells)
        .Field("KeepCellLength", &ScrollView::KeepCellLength)
        .Field("CenterCells", &ScrollView::CenterCells)
        .Field("Direction", &ScrollView::Direction)
        .Field("LineCount", &ScrollView::LineCount)
        .Field("PagedScrollView", &ScrollView::PagedScrollView)
        .Field("GroupsPerPage", &ScrollView::GroupsPerPage)
        .Field("SnapSpeed", &ScrollView::SnapSpeed)
        .Field("InertiaCutoff", &ScrollView::InertiaCutoff);
}

void ScrollView::OnCreated()
{
    _scrollArea = GetComponent<engine::ScrollArea>();
}

void ScrollView::OnDestroyed()
{
    _cellPool.Destroy();
    // Without a delegate, `Tick` and `LateTick` return at once.
    _delegate = nullptr;
}

void ScrollView::SetDirty()
{
    for (const int index : _visibleCells.Keys())
        DeactivateCell(index);
    // Also holds back `LateTick` and `ScrollToIndexRoutine` until the new layout is done.
    _needsLayout = true;
}

void ScrollView::Tick()
{
    if (!_delegate || LineCount < 1)
        return;
    StepSmoothScroll();
    // The flag is cleared before the work, so a `SetDirty` made while cells are being filled stays
    // set and brings another layout in the next frame.
    if (std::exchange(_needsLayout, false)) {
        SetUpScrollView();
        UpdateVisibleCells();
    }
    if (PagedScrollView)
        _currentPage = GetClosestPage(Progress());
}

void ScrollView::LateTick()
{
    if (!_delegate || _needsLayout)
        return;
    // This late, the scroll area has made its glide, so that even a fast list shows no gap at its leading edge.
    if (_scrollArea->Content->AnchoredPosition() != _lastPosition || ViewSize() != _lastViewSize)
        UpdateVisibleCells();
}

engine::Dimension ScrollView::Along() const
{
    return Direction == ScrollDirection::Horizontal ? engine::Horizontal : engine::Vertical;
}

Vec2 ScrollView::ViewSize() const
{
    return RectTransform::Of(Object())->Size();
}

void ScrollView::SetUpScrollView()
{
    engine::UpdateLayout();  // A layout group above may not have sized the view yet.
    const int count = _delegate->CellCount();
    Vec2 size = ViewSize();
    // The content is never shorter than the view. Lines are laid out only when there are cells,
    // because the cell size comes from the template of cell 0.
    size[Along()] = std::max(size[Along()], count > 0 ? LayOutLines(Lines(count)) : 0);
    if (count == 0)
        _pageCount = PagedScrollView ? 1 : 0;

    AlignTransformTopLeft(_scrollArea->Content);
    _scrollArea->Content->SetSizeDelta(size);
    _scrollArea->Content->SetAnchoredPosition({});
    _scrollArea->ScrollsHorizontally = Direction == ScrollDirection::Horizontal;
    _scrollArea->ScrollsVertically = Direction == ScrollDirection::Vertical;
}

void ScrollView::MeasureCells(int count)
{
    _cellStarts.Clear();
    _cellLengths.Clear();
    if (LineCount != 1)
        return;
    const float uniform = GetCellSize()[Along()];
    bool varies = false;
    for (int index = 0; index < count; ++index) {
        // The minimum of 1 keeps a zero or negative length from the delegate out of the list.
        const float length = std::max(_delegate->CellLength(index, GetCellSize()).value_or(uniform), 1.0f);
        varies = varies || length != uniform;
        _cellLengths.Add(length);
    }
    // Empty lists tell the other methods to calculate with the single cell size instead.
    if (!varies)
        return _cellLengths.Clear();
    float start = 0;
    for (const float length : _cellLengths) {
        // Lengths 100, 50 and 100 with a gap of 10 start at 0, 110 and 170.
        _cellStarts.Add(start);
        start += length + CellMargins[Along()];
    }
}

float ScrollView::LayOutLines(int lines)
{
    const float view = ViewSize()[Along()];
    const float gap = CellMargins[Along()];
    MeasureCells(_delegate->CellCount());
    // Both forms count a gap after the last line, which the unpaged result takes off again: 5
    // lines of 100 with gaps of 10 give 550, and so 540 plus padding.
    const float length = _cellStarts.IsEmpty() ? static_cast<float>(lines) * (GetCellSize()[Along()] + gap)
                                               : _cellStarts.back() + _cellLengths.back() + gap;
    if (CenterCells) {
        // Overwrites the public field at each layout, so a centred list changes between one page
        // and free scrolling as its content grows or shrinks.
        PagedScrollView = view > length;
        if (PagedScrollView)
            GroupsPerPage = lines;
    }
    // Pages are built from the single cell size, and leftover lengths would make `PlaceCell`
    // resize the cells.
    if (PagedScrollView) {
        _cellStarts.Clear();
        _cellLengths.Clear();
    }
    if (!PagedScrollView)
        return Padding.Total()[Along()] + length - gap;

    SetUpPaging(lines);
    return view * static_cast<float>(_pageCount);
}

void ScrollView::SetUpPaging(int lines)
{
    const float view = ViewSize()[Along()];
    const float cell = GetCellSize()[Along()];
    const float gap = CellMargins[Along()];
    // The last line on a page needs no gap, so one is added back. A view of 500 with 3 lines of
    // 100 and gaps of 10 leaves 180, which gives a margin of 90 before the first line.
    const float leftover = view - static_cast<float>(GroupsPerPage) * (cell + gap) + gap;
    const auto pageMargin = static_cast<float>(std::max(ToInt(leftover) / 2, 0));

    _pagedLineStarts.Clear();
    float start = LeadingPadding()[Along()] + pageMargin;
    int page = 0;
    int linesOnPage = 0;
    for (int line = 0; line < lines; ++line) {
        // A line starting at 400 with length 100 in a view of 500 ends at 499.99 after the
        // tolerance, which is still page 0; an end of exactly 500 would count as page 1.
        const bool endsOnPage = base::Div(ToInt(start + cell - EdgeTolerance), base::CeilToInt(view)) == page;
        if (!endsOnPage || linesOnPage >= GroupsPerPage) {
            ++page;
            linesOnPage = 0;
            start = view * static_cast<float>(page) + pageMargin;
        }
        // In the example of 3 lines to a page and no padding, the starts are 90, 200 and 310, then
        // 590 on the next page.
        _pagedLineStarts.Add(start);
        ++linesOnPage;
        start += cell + gap;
    }
    _pageCount = page + 1;
}

Vec2 ScrollView::GetCellSize()
{
    if (!_cellSize) {
        const Ref<SceneObject> first = UIManager::LoadPrefab(_delegate->GetCellPath(0), false);
        const Ref<engine::AspectFitter> fitter = first ? first->GetComponent<engine::AspectFitter>() : nullptr;
        // The ratio gives only a shape of width to 1, which `FitCell` scales to real units.
        const Vec2 size = fitter ? Vec2(fitter->Ratio(), 1) : SquareCell;
        _cellSize = ForceFitCells ? FitCell(size) : size;
        if (const Ref<RectTransform> rect = KeepCellLength && first ? RectTransform::Of(first) : nullptr) {
            // A template that stretches along the axis has no length of its own.
            if (rect->AnchorMin()[Along()] == rect->AnchorMax()[Along()] && rect->SizeDelta()[Along()] > 0)
                (*_cellSize)[Along()] = rect->SizeDelta()[Along()];
        }
    }
    return *_cellSize;
}

Vec2 ScrollView::FitCell(Vec2 size) const
{
    const auto room = [this](engine::Dimension dimension, int cells) {
        const float gaps = CellMargins[dimension] * static_cast<float>(cells - 1);
        return (ViewSize()[dimension] - Padding.Total()[dimension] - gaps) / static_cast<float>(cells);
    };
    // Three cells across a width of 320 with gaps of 10 get 100 each, so a shape of 2 by 1 becomes
    // 100 by 50.
    size *= room(Across(), LineCount) / size[Across()];
    // Shrinks the cells when a page's groups would not fit side by side. The limit of 1 keeps them
    // from growing beyond the line's room.
    if (PagedScrollView && Direction == ScrollDirection::Horizontal)
        size *= std::min(room(Along(), GroupsPerPage) / size.x, 1.0f);
    return size;
}

Vec2 ScrollView::CellPosition(int index) const
{
    const int line = index / LineCount;
    Vec2 steps;
    steps[Along()] = static_cast<float>(line);
    steps[Across()] = static_cast<float>(index % LineCount);
    Vec2 offset = LeadingPadding() + (*_cellSize + CellMargins) * steps;
    if (PagedScrollView)
        offset[Along()] = _pagedLineStarts[line];
    else if (index < _cellStarts.Count())
        offset[Along()] = LeadingPadding()[Along()] + _cellStarts[index];
    // Offsets are counted downwards from the top left corner, while the y axis points up.
    return {offset.x, -offset.y};
}

void ScrollView::UpdateVisibleCells()
{
    // Recorded before the early return, so that `LateTick` doesn't come back each frame for an
    // empty list.
    _lastPosition = _scrollArea->Content->AnchoredPosition();
    _lastViewSize = ViewSize();
    if (!_cellSize || _delegate->CellCount() == 0)
        return;
    // Scrolling forward moves the content up or to the left, so y grows but x falls. Pulling past
    // the beginning counts as 0.
    const float start = std::max(Direction == ScrollDirection::Vertical ? _lastPosition.y : -_lastPosition.x, 0.0f);
    const float end = start + ViewSize()[Along()];
    if (PagedScrollView)
        UpdatePagedCells(start, end);
    else
        UpdateCells(start, end);
}

void ScrollView::UpdateCells(float start, float end)
{
    const float padding = LeadingPadding()[Along()];
    if (!_cellStarts.IsEmpty()) {
        // The first cell that ends after the start, to the last that begins before the end.
        const auto after = std::ranges::upper_bound(_cellStarts, start - padding);
        // With starts 0, 110 and 170, a view beginning at 120 finds 170, and one step back is the
        // cell at 110 that is still partly visible.
        const int first = std::max(static_cast<int>(after - _cellStarts.begin()) - 1, 0);
        const int last = static_cast<int>(std::ranges::lower_bound(_cellStarts, end - padding) - _cellStarts.begin());
        return ShowLines(first, last);
    }
    const float step = (*_cellSize + CellMargins)[Along()];
    ShowLines(std::max(ToInt((start - padding) / step), 0), ToInt((end - padding) / step));
}

void ScrollView::UpdatePagedCells(float start, float end)
{
    const auto linesBefore = [this](float place) {
        return static_cast<int>(std::ranges::lower_bound(_pagedLineStarts, place) - _pagedLineStarts.begin());
    };
    ShowLines(linesBefore(start - (*_cellSize)[Along()]), linesBefore(end) - 1);
}

void ScrollView::ShowLines(int firstLine, int lastLine)
{
    const int first = firstLine * LineCount;
    const int end = (lastLine + 1) * LineCount;
    // Cells that leave are released first, so those that enter can take them from the pool.
    for (const int index : _visibleCells.Keys()) {
        if (index < first || index >= end)
            DeactivateCell(index);
    }
    // Filling a cell may make the list dirty, after which the indices mean nothing.
    const int last = std::min(end, _delegate->CellCount()) - 1;
    for (int index = first; index <= last && !_needsLayout; ++index) {
        // Filling an empty view with one cell to a line leaves cells 0, 1 and 2 in the sibling
        // order 2, 1, 0.
        if (!_visibleCells.Contains(index))
            PlaceCell(index, !PagedScrollView && index < first + LineCount);
    }
}

void ScrollView::PlaceCell(int index, bool inFront)
{
    const Ref<ScrollViewCell> cell = GetCell(_delegate->GetCellPath(index));
    if (!cell)
        return;
    const Ref<SceneObject> object = cell->Object();
    if (inFront)
        object->SetAsLastSibling();
    else
        object->SetAsFirstSibling();
    object->SetLocalPosition({});  // In the pool it has drifted in depth.
    // A pooled cell may still have the length of another index, so its size is set at each
    // placing.
    if (index < _cellLengths.Count()) {
        Vec2 size = cell->LayoutRect()->SizeDelta();
        size[Along()] = _cellLengths[index];
        cell->LayoutRect()->SetSizeDelta(size);
    } else if (ForceFitCells) {
        cell->LayoutRect()->SetSizeDelta(*_cellSize);
    }
    cell->LayoutRect()->SetAnchoredPosition(CellPosition(index));
    // Entered before it is filled, so that `CellAt` finds it from within `SetCell`, and a
    // `SetDirty` made there releases it too.
    _visibleCells.Add(index, cell);
    _delegate->SetCell(index, cell);
}

Ref<ScrollViewCell> ScrollView::GetCell(const std::string& path)
{
    if (const Ref<ScrollViewCell> pooled = _cellPool.GetCell(path))
        return pooled;

    const Ref<SceneObject> object = UIManager::Create(path, _scrollArea->Content->Object());
    if (!object) {
        base::LogError("The list {} has no cell template {}", Object()->Path(), path);
        return nullptr;
    }
    const Ref<ScrollViewCell> cell = object->GetOrAddComponent<ScrollViewCell>();
    // `DeactivateCell` files the cell under this path, so it is reused only for the same template.
    cell->SetReuseId(path);
    // `CellPosition` measures from the top left corner, so anchors and pivot must lie there.
    AlignTransformTopLeft(cell->LayoutRect());
    if (ForceFitCells)
        cell->LayoutRect()->SetSizeDelta(*_cellSize);
    return cell;
}

void ScrollView::DeactivateCell(int index)
{
    const Ref<ScrollViewCell> cell = _visibleCells.Get(index);
    _visibleCells.Remove(index);
    if (cell)
        _cellPool.ReleaseCell(cell->ReuseId(), cell);
}

void ScrollView::AlignTransformTopLeft(const Ref<RectTransform>& rect)
{
    constexpr Vec2 TopLeft{0, 1};
    rect->SetAnchors(TopLeft, TopLeft);
    rect->SetPivot(TopLeft);
}

}  // namespace QEL::Stavik::UI
