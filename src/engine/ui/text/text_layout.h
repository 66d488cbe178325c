#pragma once

#include "engine/scene/geometry.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

/// The room that a text is laid out in, and how it may use it.
struct TextBox {
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    bool operator==(const TextBox&) const = default;

    Rect area;
    Vec2 alignment{0.5f};  ///< (0, 0) is bottom left, (1, 1) top right.
    float size = 24;
    float minSize = 24;  ///< Below `size`, the text shrinks until it fits.
    float lineHeight = 1.2f;
    bool wrap = true;
    bool ellipsis = false;  ///< What still does not fit is cut off with an ellipsis.
};

/// A glyph at its place in the box.
struct PlacedGlyph {
    ShapedGlyph glyph;
    Vec2 pen{0};  ///< On the baseline.
};

/// A text broken into lines and aligned in a box.
struct TextLayout {
    /// The part of its line that a glyph takes up.
    Rect Cell(const PlacedGlyph& placed) const;
    /// The character whose cell holds the point.
    std::optional<size_t> CharacterAt(Vec2 point) const;
    /// A line-high rectangle without width, before the character; behind the last one for any later index.
    Rect Caret(size_t character) const;

    std::vector<PlacedGlyph> glyphs;
    float size = 0;  ///< The font size that was settled on.
    float lineHeight = 0;
    int lineCount = 0;
    bool overflows = false;
    bool splitsWord = false;  ///< A word longer than its line was broken inside.
    Vec2 end{0};  ///< The pen behind the last glyph.
};

/// A text turned into glyphs. That does not depend on the size, so one shaping serves every layout.
class ShapedText {
public:
    using FontLookup = std::function<const Font&(const TextSpan&)>;

    /// The width and height of an inline sprite, in ems.
    static constexpr float SpriteSize = 1.25f;
    /// How far the middle of a line lies above its baseline, in ems: half the height of a capital.
    static constexpr float MiddleHeight = 0.345f;

    ShapedText(const RichText& text, const FontLookup& fontOf, float letterSpacing);

    /// The room that the text needs when its lines may be `width` long.
    Vec2 Measure(float size, float lineHeight, float width = TextBox::Unlimited) const;
    TextLayout LayOut(const TextBox& box) const;

private:
    /// A range of glyphs; the width, in ems, leaves out the blanks at its end.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        bool splitsWord = false;
    };

    char32_t CharacterOf(size_t glyph) const { return _characters[_glyphs[glyph].character]; }
    Line TakeLine(size_t begin, float width) const;
    std::vector<Line> BreakLines(float width) const;
    std::vector<Line> BreakLines(const TextBox& box, float size) const;
    static bool Fits(const std::vector<Line>& lines, const TextBox& box, float size, bool mayBreakWords = false);
    float FitSize(const TextBox& box) const;
    std::vector<ShapedGlyph> GlyphsOf(const Line& line) const;
    float Abbreviate(std::vector<ShapedGlyph>& glyphs, float width) const;

    std::u32string _characters;
    std::vector<ShapedGlyph> _glyphs;
    ShapedGlyph _ellipsis;
};

}  // namespace engine
