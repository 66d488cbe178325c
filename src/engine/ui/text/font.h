#pragma once

#include "engine/scene/math.h"
#include "engine/ui/art/coverage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Typeface;

/// One glyph as the shaper placed it. Lengths are in ems, so they hold at every size.
struct ShapedGlyph {
    const Typeface* face = nullptr;  ///< Null for an inline sprite or a line break.
    uint32_t index = 0;
    size_t character = 0;
    float advance = 0;
    Vec2 offset{0};
};

/// A glyph's picture, and where its top left corner lies from the pen, in pixels with y up.
struct GlyphPicture {
    Coverage coverage;
    Vec2 corner{0};
};

/// One font file.
class Typeface {
public:
    /// The face of a file, opened once and kept for the life of the program. Throws when it cannot be read.
    static const Typeface& Open(const std::string& path);

    ~Typeface();

    bool Has(char32_t character) const;
    /// Appends the glyphs of the characters from `begin` up to `end`.
    void Shape(std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) const;
    GlyphPicture Render(uint32_t glyph, int pixelsPerEm) const;
    /// How tall a capital stands, in ems.
    float CapitalHeight() const { return _capitalHeight; }

private:
    struct Handles;

    explicit Typeface(const std::string& path);

    std::unique_ptr<Handles> _handles;
    float _capitalHeight = 0.7f;
};

/// A typeface, followed by the ones that stand in for the characters it lacks.
class Font {
public:
    /// Files are opened when a character first needs them.
    explicit Font(std::vector<std::string> paths);

    /// The first face that has the character; the main face, for its missing-glyph mark, when none does.
    const Typeface& FaceFor(char32_t character) const;
    /// The main face's.
    float CapitalHeight() const { return FaceFor(U'H').CapitalHeight(); }

private:
    std::vector<std::string> _paths;
    mutable std::vector<const Typeface*> _opened;
};

}  // namespace engine
