/*
 * Reads sprite sheets from YAML files, turning each member into a named entry, and finds them by
 * name.
 */
#include "engine/ui/art/sprite_sheet.h"

#include "engine/assets/asset_kind.h"
#include "engine/assets/content.h"

namespace engine {
namespace {

Ptr<SpriteSheet> ReadSheet(const ContentFile& file)
{
    const Ptr<SpriteSheet> sheet = New<SpriteSheet>();
    // The order of the members in the file decides each sprite's index.
    for (const auto& [name, sprite] : file.Yaml().Members())
        sheet->Entries.Add({name, Sprite::FromJson(sprite)});
    return sheet;
}

const AssetKind Sheets{".sheet.yaml", ReadSheet};

}  // namespace

Ptr<SpriteSheet> SpriteSheet::Find(std::string_view name)
{
    return Content::Load<SpriteSheet>(fmt::format("Sprites/{}", name));
}

}  // namespace engine
