/*
 * Turns a text such as "1280x720" into a size, and accepts only two sides from 64 to 8192.
 */
#include "app/launch_options.h"

#include "base/numbers.h"
#include "base/text.h"

std::optional<glm::ivec2> LaunchOptions::ParseSize(std::string_view text)
{
    constexpr int Shortest = 64;
    constexpr int Longest = 8192;

    const std::vector<std::string> sides = base::Split(text, 'x');
    if (sides.size() != 2)
        return std::nullopt;
    // A side that is no number becomes 0 and fails the range test: "1280xabc" gives 1280 by 0,
    // which the clamp changes to 1280 by 64, so the two differ.
    const glm::ivec2 size(base::ParseInt(sides[0]).value_or(0), base::ParseInt(sides[1]).value_or(0));
    return size == glm::clamp(size, Shortest, Longest) ? std::optional(size) : std::nullopt;
}
