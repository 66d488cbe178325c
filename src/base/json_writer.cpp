/*
 * Turns a `Json` value into JSON text, compact or indented. Writing recurses over the value and
 * appends to one string; arrays and objects share a loop that handles commas, line breaks and
 * depth. Strings need escapes, and doubles need care to stay valid JSON and distinct from
 * integers. A writer serves one value, because finishing moves the text out of it.
 */
#include "base/json.h"
#include "base/utf8.h"

#include <fmt/core.h>

#include <cmath>

namespace base {
namespace {

class JsonWriter {
public:
    explicit JsonWriter(bool indented)
        : _indented(indented)
    {
    }

    std::string Finish(const Json& value) &&
    {
        Write(value);
        return std::move(_text);
    }

private:
    void Write(const Json& value)
    {
        switch (value.Kind()) {
        case JsonKind::Null:
            _text += "null";
            return;
        case JsonKind::Bool:
            _text += value.AsBool() ? "true" : "false";
            return;
        case JsonKind::Integer:
            _text += std::to_string(value.AsInt64());
            return;
        case JsonKind::Double:
            return WriteDouble(value.AsDouble());
        case JsonKind::String:
            return WriteString(value.AsString());
        case JsonKind::Array:
            return WriteAll('[', value.Items(), ']');
        case JsonKind::Object:
            return WriteAll('{', value.Members(), '}');
        }
    }

    void Write(const Json::MemberMap::value_type& member)
    {
        WriteString(member.first);
        _text += _indented ? ": " : ":";
        Write(member.second);
    }

    template<class Entries>
    void WriteAll(char open, const Entries& entries, char close)
    {
        _text += open;
        ++_depth;
        // Empty for the first entry and a comma from then on, so no trailing comma can arise.
        std::string_view separator;
        for (const auto& entry : entries) {
            _text += std::exchange(separator, ",");
            BreakLine();
            Write(entry);
        }
        // The depth drops before the last break, so the closing bracket lines up with the line
        // that opened it. Without entries there is no break at all, which gives [] or {}.
        --_depth;
        if (!entries.empty())
            BreakLine();
        _text += close;
    }

    void WriteDouble(double value)
    {
        // JSON has no way to spell infinity or NaN.
        const std::string digits = std::isfinite(value) ? fmt::format("{}", value) : "null";
        _text += digits;
        // Digits alone would read back as an integer, so 3 becomes 3.0. A text such as 1e+300 or
        // null holds other characters and stays as it is.
        if (digits.find_first_not_of("-0123456789") == digits.npos)
            _text += ".0";
    }

    void WriteString(std::string_view text)
    {
        // Both tables must keep the same order: a newline has index 4 in the first, and index 4 of
        // the second is the letter n.
        constexpr std::u32string_view escaped = U"\"\\\b\f\n\r\t";
        constexpr std::string_view letters = "\"\\bfnrt";
        _text += '"';
        for (size_t offset = 0; offset < text.size();) {
            const char plain = text[offset];
            if (plain >= ' ' && plain != '"' && plain != '\\') {
                _text += text[offset++];
                continue;
            }
            // Moves `offset` past the whole character, so the loop needs no step of its own here.
            const char32_t character = utf8::Next(text, offset);
            if (const size_t escape = escaped.find(character); escape != escaped.npos)
                _text += {'\\', letters[escape]};
            else if (character < ' ')
                _text += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
            else
                utf8::Append(_text, character);
        }
        _text += '"';
    }

    void BreakLine()
    {
        if (_indented)
            _text.append("\n").append(_depth * 2, ' ');
    }

    bool _indented;
    size_t _depth = 0;
    std::string _text;
};

}  // namespace

std::string Json::Write() const
{
    return JsonWriter(false).Finish(*this);
}
std::string Json::WriteIndented() const
{
    return JsonWriter(true).Finish(*this);
}

}  // namespace base
