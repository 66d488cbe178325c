/*
 * Wraps the simdjson DOM, so that documents can be walked without building Json values.
 * JsonDocument parses the text into a heap-allocated document, and each JsonView or iterator is a
 * Cursor whose bits are those of a parser element or iterator, converted by As and CursorOf.
 * Conversions ask the parser first and fall back to ToJson, which applies the rules of Json. When
 * parsing fails, FaultFinder walks the text a second time to find the line and column for the
 * message.
 */
#include "base/json_view.h"

#include "base/json.h"
#include "base/utf8.h"

#include <fmt/core.h>
#include <simdjson.h>

#include <algorithm>
#include <bit>

namespace base {
namespace {

namespace dom = simdjson::dom;
using Cursor = JsonView::Cursor;

/// The parser's elements and iterators are all a document and a position in it.
template<class T>
T As(Cursor cursor)
{
    // Checks only at compile time that the sizes match and that both types are trivially copyable.
    // Whether the cursor really stands on a T is up to the caller, so Kind() is tested before a
    // cast to an array or object.
    return std::bit_cast<T>(cursor);
}

template<class T>
Cursor CursorOf(T position)
{
    return std::bit_cast<Cursor>(position);
}

[[noreturn]] void FailExpecting(JsonKind expected, JsonKind found)
{
    throw JsonError(fmt::format("expected {} but found {}", JsonKindName(expected), JsonKindName(found)));
}

/// Finds where a text that the parser refused goes wrong, which the parser does not say.
class FaultFinder {
public:
    explicit FaultFinder(std::string_view text)
        : _text(text)
    {
        // The result is not needed, since _at stays where the walk stopped. If the value itself is
        // complete, _at ends at whatever follows it.
        SkipValue(0);
        SkipSpace();
    }

    std::string LineAndColumn() const
    {
        const std::string_view before = _text.substr(0, _at);
        // Without a line break rfind gives npos, and adding 1 wraps it to 0, the start of the
        // text. For a missing colon in {"a": 1, followed on the next line by one space and "b" 2},
        // _at is at the 2 and the result is 2:6.
        const size_t lineStart = before.rfind('\n') + 1;
        return fmt::format("{}:{}", std::ranges::count(before, '\n') + 1, utf8::Length(before.substr(lineStart)) + 1);
    }

private:
    bool SkipValue(int depth)
    {
        // Also bounds the recursion between SkipValue and SkipEntries.
        if (depth >= MaxJsonDepth)
            return false;
        if (Skip('['))
            return SkipEntries(']', depth);
        return Skip('{') ? SkipEntries('}', depth) : SkipScalar();
    }

    bool SkipEntries(char close, int depth)
    {
        if (Skip(close))
            return true;
        do {
            if (close == '}' && !(NextIs('"') && SkipScalar() && Skip(':')))
                return false;
            // A closing bracket after a comma fails here, as an empty scalar: [1,] is reported at
            // 1:4, the bracket.
            if (!SkipValue(depth + 1))
                return false;
        } while (Skip(','));
        return Skip(close);
    }

    bool SkipScalar()
    {
        // NextIs has moved _at past white space before it is used as the start. An unclosed string
        // ends beyond the text, hence the limit to its size; the parser then refuses the token and
        // _at stays at its start.
        const size_t end
            = std::min(NextIs('"') ? StringEnd() : _text.find_first_of(",:[]{}\" \t\r\n", _at), _text.size());
        const simdjson::padded_string token(_text.substr(_at, end - _at));
        if (_parser.parse(token).error())
            return false;
        _at = end;
        return true;
    }

    size_t StringEnd() const
    {
        size_t end = _at + 1;
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string.
        while (end < _text.size() && _text[end] != '"')
            end += _text[end] == '\\' ? 2 : 1;
        return end + 1;
    }

    // The limit turns npos into the size of the text, which keeps substr in NextIs from throwing
    // at the end.
    void SkipSpace() { _at = std::min(_text.find_first_not_of(" \t\r\n", _at), _text.size()); }

    bool NextIs(char character)
    {
        SkipSpace();
        return _text.substr(_at).starts_with(character);
    }

    bool Skip(char character)
    {
        const bool found = NextIs(character);
        _at += found ? 1 : 0;
        return found;
    }

    std::string_view _text;
    size_t _at = 0;
    dom::parser _parser;
};

}  // namespace

JsonView JsonView::ItemIterator::operator*() const
{
    return JsonView(CursorOf(*As<dom::array::iterator>(At)));
}

JsonView::ItemIterator& JsonView::ItemIterator::operator++()
{
    // Moves a temporary iterator and stores its bits back. A step passes over a whole nested array
    // or object.
    At = CursorOf(++As<dom::array::iterator>(At));
    return *this;
}

JsonViewMember JsonView::MemberIterator::operator*() const
{
    const auto member = As<dom::object::iterator>(At);
    return {member.key(), JsonView(CursorOf(member.value()))};
}

JsonView::MemberIterator& JsonView::MemberIterator::operator++()
{
    At = CursorOf(++As<dom::object::iterator>(At));
    return *this;
}

JsonKind JsonView::Kind() const
{
    switch (As<dom::element>(_cursor).type()) {
    case dom::element_type::BOOL:
        return JsonKind::Bool;
    case dom::element_type::INT64:
        return JsonKind::Integer;
    // The parser uses this type only for integers above the int64_t range, which JsonKind::Integer
    // cannot hold.
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE:
        return JsonKind::Double;
    case dom::element_type::STRING:
        return JsonKind::String;
    case dom::element_type::ARRAY:
        return JsonKind::Array;
    case dom::element_type::OBJECT:
        return JsonKind::Object;
    default:
        return JsonKind::Null;
    }
}

bool JsonView::AsBool() const
{
    const auto value = As<dom::element>(_cursor).get_bool();
    // The fallback cannot recurse endlessly: ToJson calls AsBool only for a Bool, where the
    // parser's getter succeeds. The same holds for the two number getters below.
    return value.error() ? ToJson().AsBool() : value.value_unsafe();
}

int64_t JsonView::AsInt64() const
{
    const auto value = As<dom::element>(_cursor).get_int64();
    return value.error() ? ToJson().AsInt64() : value.value_unsafe();
}

double JsonView::AsDouble() const
{
    const auto value = As<dom::element>(_cursor).get_double();
    return value.error() ? ToJson().AsDouble() : value.value_unsafe();
}

std::string_view JsonView::AsString() const
{
    const auto value = As<dom::element>(_cursor).get_string();
    // Numbers are not converted, because the returned view has to point to text that the document
    // holds.
    if (value.error())
        FailExpecting(JsonKind::String, Kind());
    return value.value_unsafe();
}

size_t JsonView::Size() const
{
    if (Kind() == JsonKind::Array)
        return As<dom::array>(_cursor).size();
    return Kind() == JsonKind::Object ? As<dom::object>(_cursor).size() : 0;
}

JsonView::Range<JsonView::ItemIterator> JsonView::Items() const
{
    if (Kind() == JsonKind::Array)
        return {{CursorOf(As<dom::array>(_cursor).begin())}, {CursorOf(As<dom::array>(_cursor).end())}};
    if (!IsNull())
        FailExpecting(JsonKind::Array, Kind());
    // Two default cursors compare equal, so a loop over a null ends before it dereferences
    // anything.
    return {};
}

JsonView::Range<JsonView::MemberIterator> JsonView::Members() const
{
    if (Kind() == JsonKind::Object)
        return {{CursorOf(As<dom::object>(_cursor).begin())}, {CursorOf(As<dom::object>(_cursor).end())}};
    if (!IsNull())
        FailExpecting(JsonKind::Object, Kind());
    return {};
}

std::optional<JsonView> JsonView::Find(std::string_view key) const
{
    const auto member = As<dom::element>(_cursor).at_key(key);
    // A missing key and a value that is no object both come out as nullopt.
    return member.error() ? std::nullopt : std::optional(JsonView(CursorOf(member.value_unsafe())));
}

Json JsonView::ToJson() const
{
    switch (Kind()) {
    case JsonKind::Null:
        break;
    case JsonKind::Bool:
        return AsBool();
    case JsonKind::Integer:
        return AsInt64();
    case JsonKind::Double:
        return AsDouble();
    case JsonKind::String:
        return AsString();
    case JsonKind::Array: {
        Json array = Json::Array();
        array.EditItems().reserve(Size());
        for (const JsonView item : Items())
            array.Add(item.ToJson());
        return array;
    }
    case JsonKind::Object: {
        Json object = Json::Object();
        for (const auto& [key, value] : Members())
            object.Set(key, value.ToJson());
        return object;
    }
    }
    return {};
}

struct JsonDocument::Parsed {
    dom::document Document;
};

JsonDocument::JsonDocument(std::string_view text, std::string_view source)
    : _parsed(std::make_unique<Parsed>())
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Removed ahead of both parsing and the search for a fault, so the mark never counts as a
    // column.
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());

    // The parser may read some bytes past the end of its input, which the padding allows for.
    // Strings are copied into the document, so this buffer can go when the constructor returns.
    const simdjson::padded_string padded(text.data() ? text : "");
    dom::parser parser;
    // Allocating first is what sets the nesting limit for the parse below.
    auto error = parser.allocate(text.size(), MaxJsonDepth);
    if (!error)
        error = parser.parse_into_document(_parsed->Document, padded).error();
    if (error)
        throw JsonError(
            fmt::format("{}:{}: {}", source, FaultFinder(text).LineAndColumn(), simdjson::error_message(error)));
}

// Defaulted here because destroying the unique_ptr needs the complete Parsed. A move hands over
// the pointer and leaves the document where it is on the heap, so existing views stay valid while
// the new owner lives.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonView JsonDocument::Root() const
{
    // Must not be called on a document that has been moved from, as its _parsed is null.
    return JsonView(CursorOf(_parsed->Document.root()));
}

}  // namespace base
