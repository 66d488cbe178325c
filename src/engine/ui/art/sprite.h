#pragma once

#include "engine/ui/anchoring.h"
#include "engine/ui/art/atlas.h"

#include <map>

namespace engine {

/// A picture for the canvas. Vector art is painted when it is first drawn, as sharp as its size on screen needs.
class Sprite : public base::Object {
public:
    using Painter = std::function<platform::Bitmap(glm::ivec2 size)>;

    /// "panel" is in content/ui/art, "icon/anvil" in the icon set, and any other id a picture in the content. Art and
    /// icons take a tone: "panel@wood". Throws when there is no such sprite.
    static Ptr<Sprite> Named(std::string_view id);
    /// An id, or a list of layers: each an id or `{sprite: id, scale: 0.7, at: [x, y]}`, in fractions of the first.
    static Ptr<Sprite> FromJson(const base::Json& json);

    explicit Sprite(const Ptr<Texture>& texture);
    /// A part of a texture, in pixels from its bottom-left corner.
    Sprite(const Ptr<Texture>& texture, const Rect& pixels);
    Sprite(Vec2 fullSize, Painter paint);

    /// The size that is matched to a rectangle; `FullSize` also has the bleed.
    Vec2 Size() const { return _fullSize - Bleed.Total(); }
    Vec2 FullSize() const { return _fullSize; }
    bool IsSliced() const { return Slice != Insets(); }
    /// None for vector art.
    const Ptr<Texture>& GetTexture() const { return _fixed.Source; }

    /// The picture for drawing it with so many pixels to a unit.
    TextureRegion RegionAt(float pixelsPerUnit);
    platform::Bitmap Paint(glm::ivec2 size) const;

    std::string Name;
    /// The borders that do not stretch.
    Insets Slice;
    /// The rim, for a shadow or a glow, that is drawn outside the rectangle.
    Insets Bleed;
    /// Whether it is made to take any shape.
    bool Stretches = false;

private:
    Vec2 _fullSize;
    TextureRegion _fixed;
    Painter _paint;
    /// By their width in pixels.
    std::map<int, TextureRegion> _renditions;
    int _atlasGeneration = 0;
};

}  // namespace engine
