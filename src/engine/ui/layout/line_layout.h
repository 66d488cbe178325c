#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Lines children up. Each keeps a fixed length, takes that of its content, or stretches, as its anchoring says.
class LineLayout : public LayoutGroup {
protected:
    explicit LineLayout(Dimension direction)
        : _direction(direction)
    {
    }

private:
    float Measure(const Items& items, Dimension dimension, float across) const override;
    void Arrange(const Items& items, const Rect& room) const override;

    /// The items' lengths along a line of that length and thickness.
    std::vector<float> Distribute(const Items& items, float length, float thickness) const;
    float ThicknessOf(const engine::RectTransform& item, float length, float lineThickness) const;

    Dimension _direction;
};

/// Lines children up from left to right.
class Row final : public LineLayout {
public:
    Row()
        : LineLayout(Horizontal)
    {
    }
};

/// Lines children up from top to bottom.
class Column final : public LineLayout {
public:
    Column()
        : LineLayout(Vertical)
    {
    }
};

}  // namespace engine
