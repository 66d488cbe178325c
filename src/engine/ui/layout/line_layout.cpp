/*
 * Sizes and places children along one direction. Distribute turns their demands into lengths, from
 * which Measure finds the line's length or thickness and Arrange the slots. Because both use it, a
 * line is measured by the same rules by which it is placed.
 */
#include "engine/ui/layout/line_layout.h"

#include "base/type.h"

#include <numeric>

namespace engine {

REGISTER_TYPE(Row);
REGISTER_TYPE(Column);

float LineLayout::Measure(const Items& items, Dimension dimension, float across) const
{
    if (dimension == _direction) {
        // With AnyLength there is no spare room to share out, so the items get their preferred
        // lengths.
        const std::vector<float> lengths = Distribute(items, AnyLength, across);
        return std::accumulate(lengths.begin(), lengths.end(), Gaps(items.size()));
    }
    const std::vector<float> lengths = Distribute(items, across, AnyLength);
    float thickness = 0;
    for (size_t i = 0; i < items.size(); ++i)
        thickness = std::max(thickness, LayoutDemand::Of(*items[i], dimension, lengths[i]).preferred);
    return thickness;
}

void LineLayout::Arrange(const Items& items, const Rect& room) const
{
    const Dimension along = _direction;
    const Dimension across = Across(along);
    const std::vector<float> lengths = Distribute(items, room.Size()[along], room.Size()[across]);
    const float total = std::accumulate(lengths.begin(), lengths.end(), Gaps(items.size()));
    const Vec2 align = PointOf(Align());
    const float start = room.Min()[along] + (room.Size()[along] - total) * align[along];

    float used = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        Vec2 size;
        size[along] = lengths[i];
        size[across] = ThicknessOf(*items[i], lengths[i], room.Size()[across]);
        Vec2 corner = room.Min() + (room.Size() - size) * align;
        // Replaces the aligned coordinate, which would place each item as if it were alone. Since
        // y grows upwards, a column counts from the top: lengths 30 and 50 with spacing 10 total
        // 90 and begin at 60 and 0.
        corner[along] = start + (along == Horizontal ? used : total - used - lengths[i]);
        items[i]->Arrange({corner.x, corner.y, size.x, size.y});
        used += lengths[i] + Spacing();
    }
}

std::vector<float> LineLayout::Distribute(const Items& items, float length, float thickness) const
{
    std::vector<LayoutDemand> demands;
    LayoutDemand total;
    for (const engine::RectTransform* item : items) {
        const LayoutDemand demand = LayoutDemand::Of(*item, _direction, ThicknessOf(*item, AnyLength, thickness));
        total = {total.preferred + demand.preferred, total.least + demand.least, total.flexible + demand.flexible};
        demands.push_back(demand);
    }

    const float room = length == AnyLength ? total.preferred : length - Gaps(items.size());
    const float sparePerShare = total.flexible > 0 ? (room - total.preferred) / total.flexible : 0;
    std::vector<float> lengths;
    // Spare room goes by share: preferred 100, 50 and 50 with shares 0, 1 and 0.5 in a room of 260
    // give 100, 90 and 70. In a shortage lengths move towards their least: preferred 100 and 60
    // with least 100 and 0 in 130 give 100 and 30.
    for (const LayoutDemand& demand : demands) {
        lengths.push_back(room >= total.preferred
                ? demand.preferred + demand.flexible * sparePerShare
                : Lerp(demand.least, demand.preferred, base::InverseLerp(total.least, total.preferred, room)));
    }
    return lengths;
}

float LineLayout::ThicknessOf(const engine::RectTransform& item, float length, float lineThickness) const
{
    const LayoutDemand demand = LayoutDemand::Of(item, Across(_direction), length);
    return std::max(demand.least, demand.flexible > 0 ? lineThickness : std::min(demand.preferred, lineThickness));
}

}  // namespace engine
