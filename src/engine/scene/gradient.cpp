/*
 * Reads a gradient from its content forms and blends between neighbouring stops. The constructor
 * that takes a list sorts it by time, which the binary search in `Evaluate` depends on.
 */
#include "engine/scene/gradient.h"

#include "base/json.h"

namespace engine {

using base::Json;

Gradient Gradient::FromJson(const Json& json)
{
    // A list that begins with a number is one colour, not a list of colours.
    if (json.IsString() || (json.Size() > 0 && json.Items().front().IsNumber()))
        return Gradient({{0, Color::FromJson(json)}});

    List<Stop> stops;
    // Three colours get the times 0, 0.5 and 1. A lone one gets 0, since the divisor is at least
    // 1.
    const auto lastIndex = static_cast<float>(std::max<size_t>(json.Items().size(), 2) - 1);
    for (const Json& item : json.Items()) {
        if (item.IsArray() && item.Size() == 2)
            stops.Add({item.Items()[0].AsFloat(), Color::FromJson(item.Items()[1])});
        else
            stops.Add({static_cast<float>(stops.Count()) / lastIndex, Color::FromJson(item)});
    }
    return Gradient(std::move(stops));
}

Gradient::Gradient(Color from, Color to)
    : _stops{{0, from}, {1, to}}
{
}

Gradient::Gradient(List<Stop> stops)
    : _stops(std::move(stops))
{
    _stops.SortBy([](const Stop& stop) { return stop.Time; });
}

Color Gradient::Evaluate(float time) const
{
    if (_stops.IsEmpty())
        return Color::White;
    const auto next = std::ranges::upper_bound(_stops, time, {}, &Stop::Time);
    if (next == _stops.begin())
        return next->Value;
    if (next == _stops.end())
        return _stops.back().Value;
    // `next` is strictly later than `time` and its neighbour is not, so the two times differ even
    // where stops share a time.
    return Lerp(next[-1].Value, next->Value, base::InverseLerp(next[-1].Time, next->Time, time));
}

Json Gradient::ToJson() const
{
    Json stops = Json::Array();
    for (const Stop& stop : _stops)
        stops.Add(Json::Array({stop.Time, stop.Value.ToJson()}));
    return stops;
}

}  // namespace engine
