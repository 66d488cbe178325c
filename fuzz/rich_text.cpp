// The markup of a label, as `Text` reads, shapes and lays it out. The first four bytes set up the box: its width and
// height, the font size and the wrapping; the rest is the markup. Escaped text must show exactly as written.

#include "base/utf8.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_style.h"
#include "engine/ui/theme.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace engine;

// Text that decoding and encoding would change, or that holds the character set aside for sprites,
// is passed over, since Plain could not be held to give it back unchanged.
void CheckEscaping(std::string_view text)
{
    const std::string written(text);
    if (base::utf8::Encode(base::utf8::Decode(written)) != written
        || base::utf8::Decode(written).find(RichText::SpriteCharacter) != std::u32string::npos)
        return;
    const RichText shown = RichText::Parse(EscapeRichText(written), Theme::FindColor);
    fuzz::Require(shown.Plain() == written, "escaped text shows as it was typed");
}

}  // namespace

void fuzz::SetUpFuzzing()
{
    (void)Theme::Get();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const std::string_view markup = fuzz::Text(data + 4, size - 4);
    const RichText rich = RichText::Parse(markup, Theme::FindColor);
    fuzz::Require(rich.spanOf.size() == rich.characters.size(), "every character has a span");
    for (const size_t span : rich.spanOf)
        fuzz::Require(span < rich.spans.size(), "a character's span exists");
    (void)rich.Plain();
    CheckEscaping(markup);

    const Theme& theme = Theme::Get();
    const Font& plain = *theme.FindFont(theme.DefaultStyle()->Font);
    // Markup can name a font that the theme lacks; such a span gets the default style's font, as a
    // reference must be returned.
    const auto fontOf = [&](const TextSpan& span) -> const Font& {
        const Font* chosen = theme.FindFont(span.font);
        return chosen ? *chosen : plain;
    };
    const ShapedText shaped(rich, fontOf, static_cast<float>(data[3] % 16) / 40);

    // The upper six bits give sizes from 1 to 64; the lower two choose the minimum size and the
    // wrapping below.
    const float fontSize = 1 + static_cast<float>(data[2] >> 2);
    // The fourth byte is shared. With 0x91, its top two bits align at 2/3 on the first axis and
    // the next two at 1/3 on the second; the low four gave ShapedText 1/40, and the lowest also
    // turns on the ellipsis.
    const TextBox box{.area = {0, 0, static_cast<float>(data[0]) * 4, static_cast<float>(data[1]) * 2},
        .alignment = {static_cast<float>(data[3] >> 6) / 3, static_cast<float>((data[3] >> 4) & 3) / 3},
        .size = fontSize,
        .minSize = (data[2] & 1) ? fontSize / 2 : fontSize,
        .wrap = (data[2] & 2) != 0,
        .ellipsis = (data[3] & 1) != 0};
    (void)shaped.Measure(box.size, box.lineHeight, box.area.width);
    const TextLayout layout = shaped.LayOut(box);
    for (const PlacedGlyph& placed : layout.glyphs) {
        fuzz::Require(placed.glyph.character <= rich.characters.size(), "a glyph stands for a character");
        (void)layout.CharacterAt(layout.Cell(placed).Center());
    }
    // Goes two positions past the last index, so Caret is also asked about the end of the text and
    // one place beyond it.
    for (size_t character = 0; character <= rich.characters.size() + 1; ++character)
        (void)layout.Caret(character);
    return 0;
}
