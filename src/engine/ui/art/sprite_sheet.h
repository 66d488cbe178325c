#pragma once

#include "engine/ui/art/sprite.h"

namespace engine {

/// Named sprites in a fixed order, which texts show by `<sprite="sheet" index=N>`. Its file ends in ".sheet.yaml".
class SpriteSheet : public base::Object {
public:
    struct Entry {
        std::string Name;
        Ptr<Sprite> Picture;
    };

    /// The sheet "Sprites/" + name of the content, or none.
    static Ptr<SpriteSheet> Find(std::string_view name);

    /// None for an index out of range.
    Ptr<Sprite> At(int index) const { return Entries.HasIndex(index) ? Entries[index].Picture : nullptr; }

    List<Entry> Entries;
};

}  // namespace engine
