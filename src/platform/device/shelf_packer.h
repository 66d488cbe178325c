#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace platform {

/// Hands out rectangles of an atlas, one at a time, on shelves of similar height.
class ShelfPacker {
public:
    ShelfPacker(glm::ivec2 size, int spacing);

    /// The corner nearest the origin of a free place, or nothing when the atlas is full.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    glm::ivec2 _size;
    int _spacing;
    int _usedHeight = 0;
    std::vector<Shelf> _shelves;
};

}  // namespace platform
