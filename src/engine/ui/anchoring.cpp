/*
 * Turns the JSON of a `rect:` into anchors, pivot, position and size, and offers small helpers for
 * corners and insets. `Anchoring::FromJson` first lets `ReadPlace` choose the one place, then
 * adjusts it by margin, offset and pivot in that order. Malformed input ends in `Fail` on the JSON
 * value concerned.
 */
#include "engine/ui/anchoring.h"

#include "base/json_binding.h"
#include "base/text.h"

namespace engine {
namespace {

using base::Json;

void ReadLength(const Json& length, Dimension dimension, Anchoring& anchoring)
{
    const std::string text = length.AsText();
    const float side = anchoring.pivot[dimension];
    float share = 0;
    if (text == "auto")
        anchoring.fitsContent[dimension] = true;
    else if (text == "fill")
        share = 1;
    else if (text.ends_with('%'))
        share = Json(text.substr(0, text.size() - 1)).AsFloat() / 100;
    else
        anchoring.sizeDelta[dimension] = length.AsFloat();
    // Splits the free share so that the box touches the docked side: `50%` gives 0.5 to 1 at the
    // right and 0.25 to 0.75 in the centre. For a plain length the share is 0, both anchors meet
    // at the side, and `sizeDelta` is the whole length. The pivot must be set before this.
    anchoring.anchorMin[dimension] = side * (1 - share);
    anchoring.anchorMax[dimension] = anchoring.anchorMin[dimension] + share;
}

/// One length makes a strip along an edge, or a square in a corner or the centre.
Anchoring ReadDocked(Alignment side, const Json& size)
{
    Anchoring anchoring;
    anchoring.pivot = PointOf(side);
    if (size.IsArray() && size.Size() != 2)
        size.Fail("A size is one length or [width, height]");
    for (const Dimension dimension : {Horizontal, Vertical}) {
        // `Top` has the pivot (0.5, 1), so a single length sets only the height and the width
        // keeps the default anchors, filling the parent. `Center` has 0.5 in both directions and
        // would otherwise lose its length altogether.
        const bool runsAlongEdge = anchoring.pivot[dimension] == 0.5f && side != Alignment::Center;
        if (size.IsArray())
            ReadLength(size[dimension], dimension, anchoring);
        else if (!runsAlongEdge)
            ReadLength(size, dimension, anchoring);
    }
    return anchoring;
}

Anchoring ReadRegion(const Json& corners)
{
    const Vec4 region = base::FromJson<Vec4>(corners);
    return {.anchorMin = {region.x, region.y}, .anchorMax = {region.z, region.w}};
}

void ApplyMargin(const Insets& margin, Anchoring& anchoring)
{
    for (const Dimension dimension : {Horizontal, Vertical}) {
        // The pivot decides which margin counts: the left one at 0, the right one at 1, half their
        // difference between. Filling a width of 200 with margins 10 and 30 gives position -10 and
        // `sizeDelta` -40, so the rectangle runs from 10 to 170.
        anchoring.position[dimension]
            += Lerp(margin.Least()[dimension], -margin.Most()[dimension], anchoring.pivot[dimension]);
        // Only a stretched side shrinks; a fixed length is moved but keeps its size.
        if (anchoring.anchorMin[dimension] != anchoring.anchorMax[dimension])
            anchoring.sizeDelta[dimension] -= margin.Total()[dimension];
    }
}

void MovePivot(Vec2 pivot, Anchoring& anchoring)
{
    // Keeps the rectangle where it is. The anchors' box cancels out, so only `sizeDelta` counts:
    // at a fixed width of 100, going from pivot 0.5 to 0 moves the position by -50.
    anchoring.position += (pivot - anchoring.pivot) * anchoring.sizeDelta;
    anchoring.pivot = pivot;
}

Anchoring ReadPlace(const Json& json)
{
    std::optional<Anchoring> place;
    for (const auto& [key, value] : json.Members()) {
        if (key == "margin" || key == "at" || key == "pivot")
            continue;
        if (place)
            value.Fail("A rect has only one place, so '" + key + "' is too much");
        // `size` stands for `center`, so giving both fails as a second place.
        if (const std::optional<Alignment> side = ParseEnum<Alignment>(key == "size" ? "center" : key))
            place = ReadDocked(*side, value);
        else if (key == "anchors")
            place = ReadRegion(value);
        else if (key == "fill")
            ApplyMargin(Insets::FromJson(value), place.emplace());
        else
            value.Fail("A rect has no key '" + key + "'");
    }
    return place.value_or(Anchoring());
}

}  // namespace

Vec2 PointOf(Alignment alignment)
{
    const int index = static_cast<int>(alignment);
    // Relies on the enum running row by row from the top left: `Right` is 5, so column 2 and row 1
    // give (1, 0.5).
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

std::array<Vec2, 4> CornersOf(const Rect& area)
{
    const Vec2 max = area.Max();
    return {area.Min(), Vec2(area.x, max.y), max, Vec2(max.x, area.y)};
}

Rect BoundsOf(const std::array<Vec2, 4>& points)
{
    const auto& [a, b, c, d] = points;
    return Rect::FromCorners(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

Insets Insets::FromJson(const Json& json)
{
    if (!json.IsArray())
        return Insets{1, 1, 1, 1} * json.AsFloat();
    if (json.Size() != 2 && json.Size() != 4)
        json.Fail("Expected one number, [sides, topAndBottom] or [left, top, right, bottom]");
    // The index wraps round, so [8, 4] gives left 8, top 4, right 8, bottom 4.
    const auto side = [&](size_t index) { return json[index % json.Size()].AsFloat(); };
    return {side(0), side(1), side(2), side(3)};
}

Anchoring Anchoring::FromJson(const Json& json)
{
    if (json == Json("fill"))
        return {};
    Anchoring anchoring = ReadPlace(json);
    // Comes before the new pivot, since a fixed size docked right must be drawn in by its right
    // margin, which takes the docked side's pivot of 1.
    if (const Json* margin = json.Find("margin"))
        ApplyMargin(Insets::FromJson(*margin), anchoring);
    if (const Json* offset = json.Find("at"))
        anchoring.position += base::FromJson<Vec2>(*offset);
    if (const Json* pivot = json.Find("pivot"))
        MovePivot(base::FromJson<Vec2>(*pivot), anchoring);
    return anchoring;
}

}  // namespace engine
