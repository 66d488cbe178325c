/*
 * Turns a coverage picture into signed distances from the shape's edge. Two grids are seeded with
 * squared distances, one to the shape and one to the background. The transform spreads each along
 * columns and rows, and the difference of their roots is the result.
 */
#include "engine/ui/art/coverage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Finite on purpose: two such samples subtract to 0, where infinities would give NaN. A blank
// shape ends up at -1e6 everywhere, the negative root.
constexpr float Far = 1e12f;

/// The exact squared-distance transform of Felzenszwalb and Huttenlocher: the lower envelope of one parabola
/// a sample, taken along the columns and then along the rows.
class DistanceTransform {
public:
    explicit DistanceTransform(int longestLine)
        : _heights(longestLine)
        , _borders(longestLine + 1)
        , _apexes(longestLine)
    {
    }

    void Apply(PixelGrid<float>& grid)
    {
        for (int x = 0; x < grid.width; ++x)
            ApplyToLine(&grid.At(x, 0), grid.width, grid.height);
        for (int y = 0; y < grid.height; ++y)
            ApplyToLine(&grid.At(0, y), 1, grid.width);
    }

private:
    void ApplyToLine(float* line, ptrdiff_t stride, int length)
    {
        float* heights = _heights.data();
        float* borders = _borders.data();
        int* apexes = _apexes.data();
        int last = -1;
        for (int i = 0; i < length; ++i) {
            // The second pass overwrites the line while it still needs the old samples, hence the
            // copy.
            heights[i] = line[i * stride];
            float border = -Far;
            for (; last >= 0; --last) {
                const int apex = apexes[last];
                // Where the new parabola drops below the previous one. Heights 4, 0, 9 give
                // borders -1.5 and 6, so the middle parabola serves the whole line and the result
                // is 1, 0, 1.
                border = (heights[i] - heights[apex] + static_cast<float>(i * i - apex * apex))
                    / static_cast<float>(2 * (i - apex));
                if (border > borders[last])
                    break;
            }
            // A parabola whose stretch would begin after the new one takes over is never lowest,
            // so it has been popped by now.
            apexes[++last] = i;
            borders[last] = border;
        }
        for (int i = 0, parabola = 0; i < length; ++i) {
            while (parabola < last && borders[parabola + 1] < static_cast<float>(i))
                ++parabola;
            const int offset = i - apexes[parabola];
            line[i * stride] = heights[apexes[parabola]] + static_cast<float>(offset * offset);
        }
    }

    std::vector<float> _heights;
    std::vector<float> _borders;
    std::vector<int> _apexes;
};

}  // namespace

DistanceField MeasureDistances(const Coverage& shape, int margin)
{
    const int width = shape.width + 2 * margin;
    const int height = shape.height + 2 * margin;
    PixelGrid<float> toShape(width, height, Far);
    PixelGrid<float> toBackground(width, height, 0);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const uint8_t covered = shape.At(x, y);
            if (covered == 0)
                continue;
            // A partly covered pixel tells where inside it the edge runs.
            const float depth = static_cast<float>(covered) / 255 - 0.5f;
            // Coverage 51 is a depth of -0.3: 0.09 goes into this grid and 0 into the other, which
            // ends as -0.3. Coverage 204 ends as +0.3.
            toShape.At(x + margin, y + margin) = depth < 0 ? depth * depth : 0;
            toBackground.At(x + margin, y + margin) = covered == 255 ? Far : depth > 0 ? depth * depth : 0;
        }
    }

    // The scratch buffers serve columns and rows alike, so they need the longer side.
    DistanceTransform transform(std::max(width, height));
    transform.Apply(toShape);
    transform.Apply(toBackground);
    std::ranges::transform(toBackground.values, toShape.values, toShape.values.begin(),
        [](float inside, float outside) { return std::sqrt(inside) - std::sqrt(outside); });
    return toShape;
}

}  // namespace engine
