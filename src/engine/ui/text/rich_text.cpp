/*
 * Splits markup into the characters that show and the spans that say how they look. The parser
 * walks the markup from front to back, taking either a tag it understands or plain text up to the
 * next bracket. Tags change the open colours, fonts and link, and each appended piece gets a span
 * with a snapshot of them. Whatever is not understood is appended as text, so no input is an
 * error.
 */
#include "engine/ui/text/rich_text.h"

#include "base/utf8.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view NoParseOpen = "<noparse>";
constexpr std::string_view NoParseClose = "</noparse>";

/// The inside of a tag: `name=value other=value`, where values may be quoted.
class Tag {
public:
    // For the inside font="Main" material="Gold" this yields the pairs font, Main and material,
    // Gold. The views point into the markup, which must outlive the tag. Each round consumes at
    // least one character, even for a stray space or equals sign, so the loop ends.
    explicit Tag(std::string_view text)
    {
        while (!text.empty()) {
            const std::string_view key = TakeUntil(text, "= ");
            _attributes.emplace_back(key, text.starts_with('=') ? TakeValue(text) : std::string_view());
            text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        }
    }

    std::string_view Name() const { return _attributes.empty() ? "" : _attributes.front().first; }

    // A key that is missing and one without a value both give an empty view; of duplicates the
    // first counts. A tag's main value is stored under its own name.
    std::string_view Value(std::string_view key) const
    {
        const auto found = std::ranges::find(_attributes, key, &Attribute::first);
        return found == _attributes.end() ? "" : found->second;
    }

private:
    using Attribute = std::pair<std::string_view, std::string_view>;

    static std::string_view TakeUntil(std::string_view& text, std::string_view stops)
    {
        // Without a stop the search gives npos, and the rest of the text is taken.
        const std::string_view taken = text.substr(0, text.find_first_of(stops));
        text.remove_prefix(taken.size());
        return taken;
    }

    // Expects the text to begin with the equals sign. A quoted value may hold spaces; if its
    // closing quote is missing, it runs to the end of the tag.
    static std::string_view TakeValue(std::string_view& text)
    {
        text.remove_prefix(1);
        if (!text.starts_with('"'))
            return TakeUntil(text, " ");
        text.remove_prefix(1);
        const std::string_view value = TakeUntil(text, "\"");
        text.remove_prefix(std::min<size_t>(1, text.size()));
        return value;
    }

    std::vector<Attribute> _attributes;
};

class Parser {
public:
    // Keeps a reference to the lookup, so a parser must not outlive it.
    explicit Parser(const RichText::ColorLookup& findColor)
        : _findColor(findColor)
    {
    }

    RichText Parse(std::string_view markup)
    {
        while (!markup.empty()) {
            size_t taken = markup.starts_with('<') ? TakeTag(markup) : 0;
            if (taken == 0) {
                // Searching from the second character makes a bracket that opens no tag show as
                // text, and guarantees progress.
                taken = std::min(markup.find('<', 1), markup.size());
                Append(base::utf8::Decode(markup.substr(0, taken)), CurrentSpan());
            }
            markup.remove_prefix(taken);
        }
        return std::move(_result);
    }

private:
    // Font and material are pushed and popped together, so an inner font tag without a material
    // does not inherit the outer one's.
    struct FontChoice {
        std::string font;
        std::string material;
    };

    /// The length of the tag that the markup begins with, or 0 when it is none of ours.
    size_t TakeTag(std::string_view markup)
    {
        if (markup.starts_with(NoParseOpen)) {
            // Without a closing tag, the rest of the markup is shown as written. The colours, font
            // and link that are open still apply to it.
            const size_t end = std::min(markup.find(NoParseClose), markup.size());
            Append(base::utf8::Decode(markup.substr(NoParseOpen.size(), end - NoParseOpen.size())), CurrentSpan());
            return std::min(end + NoParseClose.size(), markup.size());
        }
        // Another opening bracket before the closing one means this is no tag. In "1 < 2" followed
        // by a colour tag, the first bracket is text and the colour tag still works. Quotes are
        // not looked at, so values cannot contain angle brackets.
        const size_t end = markup.find_first_of("<>", 1);
        if (end == std::string_view::npos || markup[end] != '>')
            return 0;
        return Apply(Tag(markup.substr(1, end - 1))) ? end + 1 : 0;
    }

    bool Apply(const Tag& tag)
    {
        const std::string_view name = tag.Name();
        // The short colour form has no key, so the name itself, hash sign included, goes to the
        // lookup.
        if (name.starts_with('#'))
            return PushColor(name);
        if (name == "color")
            return PushColor(tag.Value(name));
        if (name == "sprite")
            return AppendSprite(tag);

        // Links do not nest, unlike colours and fonts: a second one replaces the first, and one
        // closing tag ends it.
        if (name == "font")
            _fonts.push_back({std::string(tag.Value(name)), std::string(tag.Value("material"))});
        else if (name == "link")
            _link = tag.Value(name);
        else if (name == "/color")
            Pop(_colors);
        else if (name == "/font")
            Pop(_fonts);
        else if (name == "/link")
            _link.reset();
        else
            return false;
        return true;
    }

    bool PushColor(std::string_view name)
    {
        // Nothing is pushed for a colour that the lookup does not know, and the tag then shows as
        // text.
        const std::optional<Color> color = _findColor(name);
        if (color)
            _colors.push_back(*color);
        return color.has_value();
    }

    bool AppendSprite(const Tag& tag)
    {
        TextSpan span = CurrentSpan();
        span.spriteSheet = tag.Value("sprite");
        const std::string_view index = tag.Value("index");
        // A missing index or one that does not start with a number is an error here, and the tag
        // shows as text.
        const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), span.spriteIndex);
        if (span.spriteSheet.empty() || error != std::errc())
            return false;
        Append({RichText::SpriteCharacter}, std::move(span));
        return true;
    }

    // A closing tag with nothing open is swallowed without effect.
    static void Pop(auto& stack)
    {
        if (!stack.empty())
            stack.pop_back();
    }

    TextSpan CurrentSpan() const
    {
        TextSpan span;
        span.link = _link;
        if (!_colors.empty())
            span.color = _colors.back();
        if (!_fonts.empty()) {
            span.font = _fonts.back().font;
            span.material = _fonts.back().material;
        }
        return span;
    }

    void Append(const std::u32string& characters, TextSpan span)
    {
        _result.characters += characters;
        // Must come before the push: the current count of spans is the index of the one about to
        // be added. With 2 spans and 3 characters, adding 4 more sets entries 3 to 6 to 2.
        _result.spanOf.resize(_result.characters.size(), _result.spans.size());
        _result.spans.push_back(std::move(span));
    }

    const RichText::ColorLookup& _findColor;
    std::vector<Color> _colors;
    std::vector<FontChoice> _fonts;
    std::optional<std::string> _link;
    RichText _result;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, const ColorLookup& findColor)
{
    return Parser(findColor).Parse(markup);
}

RichText RichText::Literal(std::string_view text)
{
    RichText result;
    result.characters = base::utf8::Decode(text);
    result.spanOf.resize(result.characters.size(), 0);
    // One span with nothing set serves all the characters, so their index is 0.
    result.spans.emplace_back();
    return result;
}

std::string RichText::Plain() const
{
    std::u32string shown = characters;
    // Sprites are recognised by their character alone, so that character is also removed when it
    // was part of the text.
    std::erase(shown, SpriteCharacter);
    return base::utf8::Encode(shown);
}

std::string EscapeRichText(std::string_view text)
{
    // Each bracket is wrapped on its own, so a typed closing tag cannot end the wrapping.
    std::string escaped;
    // Going byte by byte is enough, since in UTF-8 no part of a longer character equals the
    // bracket.
    for (const char c : text) {
        if (c == '<')
            escaped.append(NoParseOpen).append(1, c).append(NoParseClose);
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace engine
