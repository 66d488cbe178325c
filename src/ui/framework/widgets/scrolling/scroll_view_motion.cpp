// How a list moves by itself: to an index, to a page, and onto the nearest page after a drag.

#include "engine/scene/time.h"
#include "engine/ui/widgets/scroll_area.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"

namespace QEL::Stavik::UI {
namespace {

constexpr float ArrivalTolerance = 0.001f;

/// Where an item lies among so many, from 0 for the first to 1 for the last.
float FractionOf(int index, int count)
{
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

}  // namespace

float ScrollView::Progress() const
{
    return Direction == ScrollDirection::Vertical ? 1 - _scrollArea->VerticalPosition()
                                                  : _scrollArea->HorizontalPosition();
}

void ScrollView::SetProgress(float progress)
{
    if (Direction == ScrollDirection::Vertical)
        _scrollArea->SetVerticalPosition(1 - progress);
    else
        _scrollArea->SetHorizontalPosition(progress);
}

float ScrollView::PagePoint(int page) const
{
    return FractionOf(page, _pageCount);
}

int ScrollView::GetClosestPage(float progress) const
{
    // Rounding up from just past the half gives a tie to the lower page.
    const auto lastPage = static_cast<float>(std::max(_pageCount - 1, 0));
    return base::CeilToInt(base::Clamp01(progress) * lastPage - 0.5f);
}

void ScrollView::ScrollToIndex(int index, bool immediate)
{
    StartRoutine(ScrollToIndexRoutine(index, immediate));
}

Routine ScrollView::ScrollToIndexRoutine(int index, bool immediate)
{
    co_await While([this] { return _needsLayout; });
    const int count = _delegate->CellCount();
    if (index < 0 || index >= count)
        co_return;

    if (immediate)
        SetProgress(FractionOf(index, count));
    else
        _target = FractionOf(index, count);
    if (_target)
        _scrollArea->SetEnabled(false);
}

void ScrollView::ScrollToPage(int page)
{
    if (page >= 0 && page < _pageCount)
        _target = PagePoint(page);
}

void ScrollView::StepSmoothScroll()
{
    if (!_target)
        return;
    const float next = base::Lerp(Progress(), *_target, SnapSpeed * engine::Time::Delta());
    const bool hasArrived = std::abs(next - *_target) < ArrivalTolerance;
    SetProgress(hasArrived ? *_target : next);
    if (hasArrived)
        StopSmoothScroll();
}

void ScrollView::StopSmoothScroll()
{
    _target.reset();
    _scrollArea->SetEnabled(true);
}

void ScrollView::OnBeginDrag(const PointerEvent&)
{
    _closestPage = GetClosestPage(Progress());
    IsDragging(true);
}

void ScrollView::OnDrag(const PointerEvent&)
{
    if (PagedScrollView)
        StopSmoothScroll();
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    IsDragging(false);
    const float progress = Progress();
    // Past either end the scroll area springs back by itself.
    if (!PagedScrollView || progress <= 0 || progress >= 1)
        return;

    int page = GetClosestPage(progress);
    const Vec2 velocity = _scrollArea->Velocity();
    const float forwardSpeed = Direction == ScrollDirection::Vertical ? velocity.y : -velocity.x;
    if (page == _closestPage && std::abs(forwardSpeed) > InertiaCutoff)
        page += forwardSpeed > 0 ? 1 : -1;
    ScrollToPage(base::Clamp(page, 0, _pageCount - 1));
}

}  // namespace QEL::Stavik::UI
