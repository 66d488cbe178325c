#pragma once

#include "engine/scene/color.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the tags around a stretch of characters ask for. Empty names leave the label's own choice.
struct TextSpan {
    std::optional<Color> color;
    std::string font;
    std::string material;
    std::optional<std::string> link;
    std::string spriteSheet;  ///< Not empty for the one character that stands for an inline sprite.
    int spriteIndex = 0;
};

/// A text with its markup taken out: the characters that show, each belonging to a span.
///
/// The tags are `<#RRGGBB[AA]>`, `<color=name or #hex>`, `<font="name" material="name">`, `<link="id">`,
/// `<noparse>`, their closing forms, and `<sprite="sheet" index=N>`. Anything else shows as it is written.
struct RichText {
    using ColorLookup = std::function<std::optional<Color>(std::string_view)>;

    static constexpr char32_t SpriteCharacter = U'\uFFFC';

    static RichText Parse(std::string_view markup, const ColorLookup& findColor);
    static RichText Literal(std::string_view text);

    const TextSpan& SpanAt(size_t character) const { return spans[spanOf[character]]; }
    /// The characters as UTF-8, without the inline sprites.
    std::string Plain() const;

    std::u32string characters;
    std::vector<size_t> spanOf;
    std::vector<TextSpan> spans;
};

/// Makes what a player typed safe to put inside markup: it shows exactly as typed.
std::string EscapeRichText(std::string_view text);

}  // namespace engine
