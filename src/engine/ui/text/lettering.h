#pragma once

#include "engine/ui/quad.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_style.h"

#include <span>

namespace engine {

/// Turns a laid-out text into quads. Glyphs are distance fields, so one picture serves every size and outline.
class Lettering {
public:
    /// It keeps references to its arguments.
    Lettering(const RichText& text, const TextLayout& layout, const TextStyle& style, int visibleCharacters);

    void AddTo(std::vector<Quad>& quads, float pixelsPerUnit) const;

private:
    /// The glyph in one colour, grown and moved down by so many ems. None for a blank.
    std::optional<Quad> Silhouette(const PlacedGlyph& placed, Color color, float growth, float drop) const;
    void AddSilhouettes(std::vector<Quad>& quads, Color color, float drop, float softness) const;
    void AddFace(std::vector<Quad>& quads, const PlacedGlyph& placed) const;
    void AddSprite(std::vector<Quad>& quads, const PlacedGlyph& placed, float pixelsPerUnit) const;

    const RichText& _text;
    const TextStyle& _style;
    std::span<const PlacedGlyph> _glyphs;
    float _size;
};

}  // namespace engine
