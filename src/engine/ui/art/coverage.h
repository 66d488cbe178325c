#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// One value for each pixel of a picture, top row first.
template<typename T>
struct PixelGrid {
    PixelGrid() = default;
    PixelGrid(int width, int height, T fill = {})
        : width(width)
        , height(height)
        , values(static_cast<size_t>(width) * height, fill)
    {
    }

    T& At(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
    T At(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<T> values;
};

/// How much of each pixel a shape covers, from 0 to 255.
using Coverage = PixelGrid<uint8_t>;

/// Each pixel's distance from the edge of a shape, in pixels: positive inside, negative outside.
using DistanceField = PixelGrid<float>;

/// The distance field of a shape, larger than its picture by `margin` pixels on every side.
DistanceField MeasureDistances(const Coverage& shape, int margin);

}  // namespace engine
