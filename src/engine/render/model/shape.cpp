/*
 * Swaps a leading "Left" or "Right", and only a leading one; ReadJoints relies on other names
 * coming back unchanged.
 */
#include "engine/render/model/shape.h"

namespace engine {

std::string MirroredBone(const std::string& name)
{
    constexpr std::string_view Left = "Left";
    constexpr std::string_view Right = "Right";
    if (name.starts_with(Left))
        return std::string(Right) + name.substr(Left.size());
    return name.starts_with(Right) ? std::string(Left) + name.substr(Right.size()) : name;
}

}  // namespace engine
