/*
 * Shapes a rich text once, in ems, and from that breaks, fits and places it for any box. The
 * constructor turns characters into glyphs; LayOut then has FitSize find a size, breaks the lines
 * at it, shortens them where an ellipsis is wanted, and puts each glyph at a pen position. Lengths
 * in ems do not depend on the size, so trying another one only means dividing the box by it and
 * breaking the lines again. The y axis points up, so lines go towards smaller y.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

/// Slack in ems, so that a text fits the very width that it was measured at.
constexpr float Tolerance = 0.01f;
constexpr float ShrinkFactor = 0.96f;
constexpr char32_t Ellipsis = U'\u2026';

bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\n' || c == U'\r' || c == U'\t' || c == U'\u3000';
}

bool IsIdeographic(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Blanks stay at the end of the line before, so a break comes after them and never in front.
// "well-known" may break after the hyphen, but "-5" stays whole. Ideographs may be parted
// anywhere, except where punctuation must not begin or end a line.
bool MayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view NeverFirst
        = U",.!?:;)%\u2026\u3001\u3002\u300B\u300D\u300F\uFF01\uFF09\uFF0C\uFF1A\uFF1B\uFF1F";
    constexpr std::u32string_view NeverLast = U"(\u300A\u300C\u300E\uFF08";
    if (IsBlank(after))
        return false;
    if (IsBlank(before))
        return true;
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos)
        return false;
    const bool isMinusSign = before == U'-' && after >= U'0' && after <= U'9';
    return (before == U'-' && !isMinusSign) || IsIdeographic(before) || IsIdeographic(after);
}

/// The face that draws a character; none for sprites and control characters.
const Typeface* FaceAt(const RichText& text, size_t character, const ShapedText::FontLookup& fontOf)
{
    const TextSpan& span = text.SpanAt(character);
    if (!span.spriteSheet.empty() || text.characters[character] < U' ')
        return nullptr;
    return &fontOf(span).FaceFor(text.characters[character]);
}

}  // namespace

Rect TextLayout::Cell(const PlacedGlyph& placed) const
{
    // Centres the line on the middle height above the baseline. Baselines lie one line height
    // apart, so the cells of neighbouring lines touch without a gap.
    const float bottom = placed.pen.y + ShapedText::MiddleHeight * size - lineHeight / 2;
    return {placed.pen.x, bottom, placed.glyph.advance * size, lineHeight};
}

std::optional<size_t> TextLayout::CharacterAt(Vec2 point) const
{
    for (const PlacedGlyph& placed : glyphs) {
        if (Cell(placed).Contains(point))
            return placed.glyph.character;
    }
    return std::nullopt;
}

Rect TextLayout::Caret(size_t character) const
{
    // A character without a glyph of its own gets the caret of the next glyph; past the last one
    // it stands at the layout's end. The default glyph has no advance, so the result has no width.
    const auto next
        = std::ranges::find_if(glyphs, [&](const PlacedGlyph& placed) { return placed.glyph.character >= character; });
    return Cell({{}, next == glyphs.end() ? end : next->pen});
}

ShapedText::ShapedText(const RichText& text, const FontLookup& fontOf, float letterSpacing)
    : _characters(text.characters)
{
    // Each run of characters with the same face is shaped in one go. "ab", a line break and "cd"
    // give a shaped run, a glyph without a face, and another run, so breaks and sprites keep their
    // place among the glyphs.
    for (size_t begin = 0, end = 0; begin < _characters.size(); begin = end) {
        const Typeface* face = FaceAt(text, begin, fontOf);
        end = begin + 1;
        if (!face) {
            _glyphs.push_back({.character = begin, .advance = text.SpanAt(begin).spriteSheet.empty() ? 0 : SpriteSize});
            continue;
        }
        while (end < _characters.size() && FaceAt(text, end, fontOf) == face)
            ++end;
        face->Shape(_characters, begin, end, _glyphs);
    }
    for (ShapedGlyph& glyph : _glyphs) {
        // Line breaks and marks without an advance take no spacing, which would otherwise widen
        // the text for nothing visible.
        if (glyph.advance > 0)
            glyph.advance += letterSpacing;
    }

    std::vector<ShapedGlyph> ellipsis;
    // Uses the font of a span without tags, whatever the tags around the place where the text gets
    // cut.
    fontOf({}).FaceFor(Ellipsis).Shape({&Ellipsis, 1}, 0, 1, ellipsis);
    _ellipsis = ellipsis.at(0);
}

Vec2 ShapedText::Measure(float size, float lineHeight, float width) const
{
    Vec2 extent(0);
    for (const Line& line : BreakLines(width / size))
        extent = {std::max(extent.x, line.width * size), extent.y + lineHeight * size};
    return extent;
}

// Takes glyphs until one no longer fits, then goes back to the last allowed break. With glyphs of
// 0.5 em and a width of 1.2, "ab cd" ends its first line after the blank, with a width of 1.0:
// blanks move the pen but count only once something follows them.
ShapedText::Line ShapedText::TakeLine(size_t begin, float width) const
{
    Line line{begin, begin};
    Line atLastBreak = line;
    float pen = 0;
    for (; line.end < _glyphs.size(); ++line.end) {
        const char32_t character = CharacterOf(line.end);
        if (character == U'\n')
            return {begin, line.end + 1, line.width};
        if (line.end > begin && MayBreakBetween(CharacterOf(line.end - 1), character))
            atLastBreak = line;
        pen += _glyphs[line.end].advance;
        if (IsBlank(character))
            continue;
        // A line takes at least one glyph, however narrow the width; otherwise BreakLines would
        // never end.
        if (pen > width + Tolerance && line.end > begin) {
            // The mark does not reach atLastBreak, which was copied earlier, so it shows only
            // where no break was found and the word itself is cut.
            line.splitsWord = true;
            return atLastBreak.end > begin ? atLastBreak : line;
        }
        line.width = pen;
    }
    return line;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float width) const
{
    std::vector<Line> lines;
    for (size_t begin = 0; begin < _glyphs.size(); begin = lines.back().end)
        lines.push_back(TakeLine(begin, width));
    return lines;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(const TextBox& box, float size) const
{
    // Without wrapping, only line breaks in the text end a line.
    return BreakLines(box.wrap ? box.area.width / size : TextBox::Unlimited);
}

bool ShapedText::Fits(const std::vector<Line>& lines, const TextBox& box, float size, bool mayBreakWords)
{
    // The blank above the first line and below the last may stick out of the box.
    const float height = (static_cast<float>(lines.size()) - 1) * box.lineHeight + 1;
    // Compares in ems. Three lines at a line height of 1.2 need 2 * 1.2 + 1 = 3.4, which is 68
    // units at size 20.
    return height <= box.area.height / size + Tolerance && std::ranges::none_of(lines, [&](const Line& line) {
        return (line.splitsWord && !mayBreakWords) || line.width > box.area.width / size + Tolerance;
    });
}

float ShapedText::FitSize(const TextBox& box) const
{
    // The floor keeps sizes above zero and lets the search end. A box size that is already below
    // it is used as it is.
    const float smallest = std::max(box.minSize, 1.0f);
    const auto largestThatFits = [&](bool mayBreakWords) {
        float size = box.size;
        // Lines are broken again for each size, as fewer or more words fit: 20, 19.2, 18.43 and so
        // on, down to exactly the smallest.
        while (size > smallest && !Fits(BreakLines(box, size), box, size, mayBreakWords))
            size = std::max(size * ShrinkFactor, smallest);
        return size;
    };
    const float whole = largestThatFits(false);
    // A word wider than the box even at the smallest size is broken anyway; it then need not be shown that small.
    if (!box.wrap || Fits(BreakLines(box, whole), box, whole))
        return whole;
    // Starts from the full size again, so the result can be larger than the first one.
    return largestThatFits(true);
}

std::vector<ShapedGlyph> ShapedText::GlyphsOf(const Line& line) const
{
    // A copy, so that Abbreviate can drop glyphs while the shaped text stays as it is for the next
    // layout.
    return {_glyphs.begin() + static_cast<ptrdiff_t>(line.begin), _glyphs.begin() + static_cast<ptrdiff_t>(line.end)};
}

/// Ends a line with an ellipsis, dropping what then no longer fits, and returns its new width.
float ShapedText::Abbreviate(std::vector<ShapedGlyph>& glyphs, float width) const
{
    const auto addAdvance = [](float sum, const ShapedGlyph& glyph) { return sum + glyph.advance; };
    // The ellipsis is counted from the start. Five glyphs of 0.5 and an ellipsis of 1.0 make 3.5;
    // in a width of 3.0 one glyph goes.
    float used = std::accumulate(glyphs.begin(), glyphs.end(), _ellipsis.advance, addAdvance);
    ShapedGlyph ellipsis = _ellipsis;
    ellipsis.character = glyphs.back().character;
    // Blanks go even when there is room, so the ellipsis follows a word directly. It takes the
    // number of the last glyph dropped, which keeps character numbers in order for the visible
    // count. It stays even when it is wider than the line. The line must have at least one glyph.
    while (!glyphs.empty() && (used > width || IsBlank(_characters[glyphs.back().character]))) {
        used -= glyphs.back().advance;
        ellipsis.character = glyphs.back().character;
        glyphs.pop_back();
    }
    glyphs.push_back(ellipsis);
    return used;
}

TextLayout ShapedText::LayOut(const TextBox& box) const
{
    TextLayout layout;
    const float size = layout.size = FitSize(box);
    layout.lineHeight = box.lineHeight * size;
    std::vector<Line> lines = BreakLines(box, size);
    layout.overflows = !lines.empty() && !Fits(lines, box, size);
    layout.splitsWord = std::ranges::any_of(lines, [](const Line& line) { return line.splitsWord; });

    const auto linesThatFit
        = static_cast<size_t>(std::max((box.area.height - size) / layout.lineHeight + 1 + Tolerance, 1.0f));
    const bool dropsLines = box.ellipsis && lines.size() > linesThatFit;
    if (dropsLines)
        lines.resize(linesThatFit);
    layout.lineCount = static_cast<int>(lines.size());

    // An empty text counts as one line here, so that its caret has a place.
    const float height = static_cast<float>(std::max(layout.lineCount, 1)) * layout.lineHeight;
    // A vertical alignment of 0 puts the block at the bottom of the box, 1 at the top.
    const float top = box.area.y + (box.area.height - height) * box.alignment.y + height;
    float baseline = top - layout.lineHeight / 2 - MiddleHeight * size;
    const float room = box.area.width / size;
    layout.end = {box.area.x + box.area.width * box.alignment.x, baseline};
    for (Line& line : lines) {
        std::vector<ShapedGlyph> glyphs = GlyphsOf(line);
        // Once lines are dropped, the last one kept gets an ellipsis even if it fits, to show that
        // text is missing. Other lines get one only when too wide.
        if ((dropsLines && &line == &lines.back()) || (box.ellipsis && line.width > room + Tolerance))
            line.width = Abbreviate(glyphs, room);
        // The end doubles as the pen, so after the loop it lies behind the last glyph, where Caret
        // needs it. A line of 6 ems in a room of 10, centred at size 20, starts 40 units in.
        layout.end = {box.area.x + (room - line.width) * size * box.alignment.x, baseline};
        for (const ShapedGlyph& glyph : glyphs) {
            layout.glyphs.push_back({glyph, layout.end});
            layout.end.x += glyph.advance * size;
        }
        baseline -= layout.lineHeight;
    }
    return layout;
}

}  // namespace engine
