/*
 * Holds a JSON value of one kind together with the place it was read from, and converts, edits and
 * compares it. The `To` methods do the conversions and return nothing on failure; the `As` methods
 * build on them and throw with the place, while the `Or` methods put in a fallback. Reading is
 * lenient about null, which passes for an empty list or object, and editing turns null into the
 * container that is needed.
 */
#include "base/json.h"

#include "base/json_view.h"
#include "base/numbers.h"
#include "base/text.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <mutex>
#include <ostream>
#include <set>

namespace base {
namespace {

const Json& NullValue()
{
    // One shared null lives for the whole run, so `operator[]` can return a reference for a
    // missing member and lookups can be chained through absent keys.
    static const Json null;
    return null;
}

/// File names are kept for good, so that a value needs only a pointer to its own.
const std::string* InternFileName(std::string_view file)
{
    static std::mutex mutex;
    // A set does not move its elements, so pointers handed out stay valid as names are added. It
    // is never destroyed, which keeps them valid during shutdown as well.
    static auto* names = new std::set<std::string, std::less<>>;
    const std::scoped_lock lock(mutex);
    const auto known = names->find(file);
    return known != names->end() ? &*known : &*names->emplace(file).first;
}

double WithSameDigits(float value)
{
    // Goes through the shortest text that reads back as the same float, so 0.1f is stored as 0.1
    // and not as 0.10000000149.
    return ParseDouble(fmt::format("{}", value)).value_or(value);
}

}  // namespace

std::string_view JsonKindName(JsonKind kind)
{
    // The order must match the values of `JsonKind`, which serve as the index; `at` throws for one
    // outside the list.
    constexpr std::array names = {"null", "a truth value", "an integer", "a number", "a text", "a list", "an object"};
    return names.at(static_cast<size_t>(kind));
}

Json::Json() = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(std::nullptr_t) {}

Json::Json(JsonKind kind, int64_t integer)
    : _kind(kind)
    , _integer(integer)
{
}

Json::Json(float value)
    : Json(WithSameDigits(value))
{
}

Json::Json(double value)
    : _kind(JsonKind::Double)
    , _double(value)
{
}

Json::Json(const char* text)
    : Json(std::string(text))
{
}

Json::Json(std::string_view text)
    : Json(std::string(text))
{
}

Json::Json(std::string text)
    : _kind(JsonKind::String)
    , _text(std::move(text))
{
}

// Spelled out because `_members` is a unique pointer: the copy gets its own map. The file name is
// shared, which works because interned names are never freed.
Json::Json(const Json& other)
    : _kind(other._kind)
    , _line(other._line)
    , _file(other._file)
    , _integer(other._integer)
    , _double(other._double)
    , _text(other._text)
    , _items(other._items)
    , _members(other._members ? std::make_unique<MemberMap>(*other._members) : nullptr)
{
}

// The argument is a finished copy before anything here changes, so a value can be assigned to
// itself or replaced by one of its own members. The old contents leave with `other`.
Json& Json::operator=(Json other) noexcept
{
    _kind = other._kind;
    _line = other._line;
    _file = other._file;
    _integer = other._integer;
    _double = other._double;
    _text.swap(other._text);
    _items.swap(other._items);
    _members.swap(other._members);
    return *this;
}

Json Json::Array()
{
    return Json(JsonKind::Array, 0);
}
Json Json::Array(std::initializer_list<Json> items)
{
    return ArrayOf(items);
}
Json Json::Object()
{
    return Json(JsonKind::Object, 0);
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members)
{
    Json object = Object();
    for (const auto& [key, value] : members)
        object.Set(key, value);
    return object;
}

Json Json::Parse(std::string_view text, std::string_view source)
{
    return JsonDocument(text, source).Root().ToJson();
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    try {
        // Only a `JsonError` counts as failed parsing; other exceptions pass through to the
        // caller.
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::optional<bool> Json::ToBool() const
{
    // Truth values are kept in `_integer`, and a number fills just the field of its kind, so
    // testing both covers them all. Texts must spell "true" or "false", in any case and with
    // blanks around them.
    if (IsBool() || IsNumber())
        return _integer != 0 || _double != 0;
    const std::string word = ToLower(Trim(_text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::optional<int> Json::ToInt() const
{
    const auto wide = ToInt64();
    // A number too large for 32 bits gives nothing instead of wrapping around: 3000000000 is
    // refused.
    return wide && std::in_range<int>(*wide) ? std::optional(static_cast<int>(*wide)) : std::nullopt;
}

std::optional<int64_t> Json::ToInt64() const
{
    if (IsInteger())
        return _integer;
    // The bound of 2 to the 63rd keeps the conversion in range and also turns away NaN, for which
    // the comparison is false. Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    if (IsNumber() && std::abs(_double) < 0x1p63)
        return base::ToInt64(RoundHalfEven(_double));
    return IsString() ? ParseInt64(_text) : std::nullopt;
}

std::optional<double> Json::ToDouble() const
{
    if (IsNumber())
        return IsInteger() ? static_cast<double>(_integer) : _double;
    return IsString() ? ParseDouble(_text) : std::nullopt;
}

std::optional<std::string> Json::ToText() const
{
    // A value of another kind that carries a text of its own gives that text, not one formed from
    // its number.
    if (IsString() || !_text.empty())
        return _text;
    if (IsBool())
        return base::ToText(_integer != 0);
    if (IsNumber())
        return IsInteger() ? base::ToText(_integer) : base::ToText(_double);
    return std::nullopt;
}

template<class T>
T Json::Require(std::optional<T> value, std::string_view expected) const
{
    // Does not return when the value is absent, since `FailExpecting` throws; that makes the
    // dereference below valid.
    if (!value)
        FailExpecting(expected);
    return std::move(*value);
}

bool Json::AsBool() const
{
    return Require(ToBool(), "true or false");
}
int Json::AsInt() const
{
    return Require(ToInt(), "a 32-bit integer");
}
int64_t Json::AsInt64() const
{
    return Require(ToInt64(), "an integer");
}
float Json::AsFloat() const
{
    return static_cast<float>(AsDouble());
}
double Json::AsDouble() const
{
    return Require(ToDouble(), "a number");
}
std::string Json::AsText() const
{
    return Require(ToText(), "a text");
}

// Stricter than `AsText`: a number is refused, not converted, because the result is a reference to
// the stored text.
const std::string& Json::AsString() const
{
    if (!IsString())
        FailExpecting("a text");
    return _text;
}

// The fallback also covers a value that is present but cannot be converted, so bad data goes
// unreported here. Use the `As` methods where it must be noticed.
bool Json::BoolOr(bool fallback) const
{
    return ToBool().value_or(fallback);
}
int Json::IntOr(int fallback) const
{
    return ToInt().value_or(fallback);
}
int64_t Json::Int64Or(int64_t fallback) const
{
    return ToInt64().value_or(fallback);
}
float Json::FloatOr(float fallback) const
{
    return static_cast<float>(DoubleOr(fallback));
}
double Json::DoubleOr(double fallback) const
{
    return ToDouble().value_or(fallback);
}
std::string Json::TextOr(std::string_view fallback) const
{
    return ToText().value_or(std::string(fallback));
}

size_t Json::Size() const
{
    // Null, texts and numbers have neither items nor members and count as 0.
    return _members ? _members->size() : _items.size();
}

const Json::ItemList& Json::Items() const
{
    if (!IsArray() && !IsNull())
        FailExpecting("a list");
    return _items;
}

const Json::MemberMap& Json::Members() const
{
    static const MemberMap none;
    // An object may have no map yet, as `Object()` creates none; it then shares the empty one with
    // null.
    if (!IsObject() && !IsNull())
        FailExpecting("an object");
    return _members ? *_members : none;
}

Json::ItemList& Json::EditItems()
{
    if (!IsArray() && !IsNull())
        FailExpecting("a list");
    // Even without a later change, asking to edit turns a null into an empty list.
    _kind = JsonKind::Array;
    return _items;
}

Json::MemberMap& Json::EditMembers()
{
    if (!IsObject() && !IsNull())
        FailExpecting("an object");
    _kind = JsonKind::Object;
    // The map is made on first use, so values that are not objects do not pay for one.
    if (!_members)
        _members = std::make_unique<MemberMap>();
    return *_members;
}

const Json& Json::operator[](std::string_view key) const
{
    // Does not throw for a value that is not an object, unlike `At`, which reports both a wrong
    // kind and a missing key.
    const Json* member = Find(key);
    return member ? *member : NullValue();
}

const Json& Json::operator[](size_t index) const
{
    return index < _items.size() ? _items[index] : NullValue();
}

const Json& Json::At(std::string_view key) const
{
    const Json* member = Members().Find(key);
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

const Json* Json::Find(std::string_view key) const
{
    return _members ? _members->Find(key) : nullptr;
}
Json* Json::Find(std::string_view key)
{
    // Leaves a null as it is, whereas `Set` and `Edit` turn it into an object.
    return _members ? _members->Find(key) : nullptr;
}
Json& Json::Set(std::string_view key, Json value)
{
    return EditMembers().Set(key, std::move(value));
}
Json& Json::Edit(std::string_view key)
{
    return EditMembers()[key];
}
Json& Json::Add(Json item)
{
    return EditItems().emplace_back(std::move(item));
}
bool Json::Remove(std::string_view key)
{
    return _members && _members->Remove(key);
}

std::string_view Json::File() const
{
    return _file ? *_file : std::string_view();
}

std::string Json::Place() const
{
    return _file ? fmt::format("{}:{}", *_file, _line) : "";
}

void Json::SetPlace(std::string_view file, int line)
{
    _file = file.empty() ? nullptr : InternFileName(file);
    _line = line;
}

void Json::Fail(std::string_view message) const
{
    // The place comes first when it is known, as in: cards.json:12: "cost" is missing.
    throw JsonError(fmt::format("{}{}{}", Place(), _file ? ": " : "", message));
}

// Quoting a number through `AsText` cannot lead back here, because `ToText` has a result for every
// number.
void Json::FailExpecting(std::string_view expected) const
{
    // A text may be a token or a receipt, which must not reach the log.
    Fail(fmt::format("expected {} but found {}", expected, IsNumber() ? AsText() : std::string(JsonKindName(_kind))));
}

bool Json::operator==(const Json& other) const
{
    // An integer and a double are equal when their values are, so 1 equals 1.0, but a truth value
    // never equals a number. Two integers are compared exactly further down, without going through
    // double. The place plays no part.
    if (_kind != other._kind)
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    if (IsString())
        return _text == other._text;
    // Compared through `Members`, so an object without a map equals one whose map is empty.
    if (IsObject())
        return Members() == other.Members();
    return _integer == other._integer && _double == other._double && _items == other._items;
}

std::ostream& operator<<(std::ostream& stream, const Json& value)
{
    return stream << value.Write();
}

}  // namespace base
