#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

#include <vector>

namespace engine {

/// Places its object's active children. When it is disabled they stay where they are.
class LayoutGroup : public UiComponent, public ILayoutContent {
public:
    static void Describe(base::Type<LayoutGroup>& type);

    Insets Padding() const { return _padding; }
    float Spacing() const { return _spacing; }
    Alignment Align() const { return _align; }
    void SetPadding(Insets padding) { SetForLayout(_padding, padding); }
    void SetSpacing(float spacing) { SetForLayout(_spacing, spacing); }
    void SetAlign(Alignment align) { SetForLayout(_align, align); }

    float ContentLength(Dimension dimension, float across) const final;
    void ArrangeChildren();

protected:
    using Items = std::vector<engine::RectTransform*>;

    /// Both work inside the padding, and never without items.
    virtual float Measure(const Items& items, Dimension dimension, float across) const = 0;
    virtual void Arrange(const Items& items, const Rect& room) const = 0;

    /// The room that the gaps between so many items take.
    float Gaps(size_t count) const { return _spacing * static_cast<float>(count - 1); }

private:
    void OnEnabled() override { InvalidateLayout(); }
    void OnChildrenChanged() override { InvalidateLayout(); }

    Items ActiveItems() const;

    Insets _padding;
    float _spacing = 0;
    Alignment _align = Alignment::Center;
};

}  // namespace engine
