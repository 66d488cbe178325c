/*
 * Packs rectangles from left to right on shelves that are stacked in growing y. Place picks the
 * lowest shelf that fits or starts a new one, and places are never taken back.
 */
#include "platform/device/shelf_packer.h"

namespace platform {

ShelfPacker::ShelfPacker(glm::ivec2 size, int spacing)
    : _size(size)
    , _spacing(spacing)
{
}

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size)
{
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = size.y <= shelf.height && shelf.used + size.x <= _size.x;
        if (fits && (!best || shelf.height < best->height))
            best = &shelf;
    }
    // A shelf that is too tall is passed over while a new one fits: a height of 20 avoids a shelf
    // of 31, since 20 * 3 / 2 is 30. With no room for a new shelf, best still holds the tall one.
    const bool wastesShelf = !best || best->height > size.y * 3 / 2;
    if (wastesShelf && size.x <= _size.x && _usedHeight + size.y <= _size.y) {
        best = &_shelves.emplace_back(Shelf{_usedHeight, size.y, 0});
        _usedHeight += size.y + _spacing;
    }
    if (!best)
        return std::nullopt;
    const glm::ivec2 corner{best->used, best->y};
    best->used += size.x + _spacing;
    return corner;
}

}  // namespace platform
