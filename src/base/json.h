#pragma once

#include "base/error.h"
#include "base/json_kind.h"
#include "base/ordered_map.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// A malformed document, or a value of the wrong kind. The message starts with the place when that is known.
class JsonError : public Error {
public:
    using Error::Error;
};

/// A JSON or YAML value. Copies are deep, and an object keeps its members in the order they were added.
///
///     Json body = Json::Object({{"id", 7}, {"cards", Json::Array({"a", "b"})}});
///     body.Set("name", name);
///     int level = answer["user"]["level"].IntOr(1);
class Json {
public:
    using ItemList = std::vector<Json>;
    using MemberMap = OrderedMap<std::string, Json>;

    Json();
    Json(std::nullptr_t);
    template<std::same_as<bool> T>
    Json(T value)
        : Json(JsonKind::Bool, value)
    {
    }
    template<std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value)
        : Json(JsonKind::Integer, static_cast<int64_t>(value))
    {
    }
    /// Is written with the digits of the float: 0.1f gives 0.1.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array();
    static Json Array(std::initializer_list<Json> items);
    static Json Object();
    static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members);
    /// An array of anything whose elements convert to `Json`.
    template<class Range>
    static Json ArrayOf(const Range& range)
    {
        Json array = Array();
        for (const auto& item : range)
            array.Add(item);
        return array;
    }

    /// Throws `JsonError` as "source:line:column: what is wrong".
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    static std::optional<Json> TryParse(std::string_view text);
    /// Like `Parse`, and every value remembers its file and line. Anchors and aliases work; a repeated key is an error.
    static Json ParseYaml(std::string_view text, std::string_view file);

    /// Compact JSON text.
    std::string Write() const;
    std::string WriteIndented() const;

    JsonKind Kind() const { return _kind; }
    bool IsNull() const { return _kind == JsonKind::Null; }
    bool IsBool() const { return _kind == JsonKind::Bool; }
    bool IsInteger() const { return _kind == JsonKind::Integer; }
    bool IsNumber() const { return IsInteger() || _kind == JsonKind::Double; }
    bool IsString() const { return _kind == JsonKind::String; }
    bool IsArray() const { return _kind == JsonKind::Array; }
    bool IsObject() const { return _kind == JsonKind::Object; }

    /// These throw `JsonError` for a value that does not convert. Numbers are also read from text, and integers
    /// from fractions (a half goes to the even neighbour); truth values also from numbers and "true" or "false".
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    /// Only a string.
    const std::string& AsString() const;
    /// A string, or the text of a number or truth value; from YAML, as it was spelled ("007").
    std::string AsText() const;

    /// The same conversions, with a fallback for null and for a value that does not convert.
    bool BoolOr(bool fallback) const;
    int IntOr(int fallback) const;
    int64_t Int64Or(int64_t fallback) const;
    float FloatOr(float fallback) const;
    double DoubleOr(double fallback) const;
    std::string TextOr(std::string_view fallback) const;

    /// The number of items or members; 0 for anything else.
    size_t Size() const;

    /// Null counts as an empty array or object, and becomes one when it is changed. Any other kind throws.
    const ItemList& Items() const;
    const MemberMap& Members() const;
    ItemList& EditItems();
    MemberMap& EditMembers();

    /// The member or item, or null when there is none, so that lookups can be chained.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    /// The member. Throws when there is none.
    const Json& At(std::string_view key) const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// These return the stored value. `Edit` adds a null member when there is none.
    Json& Set(std::string_view key, Json value);
    Json& Edit(std::string_view key);
    Json& Add(Json item);
    bool Remove(std::string_view key);

    /// Where the value was written; empty and 0 unless it came from YAML.
    std::string_view File() const;
    int Line() const { return _line; }
    /// "file:line", or empty.
    std::string Place() const;
    void SetPlace(std::string_view file, int line);
    /// Throws `JsonError` with the message, after this value's place.
    [[noreturn]] void Fail(std::string_view message) const;

    /// Compares values, not places or the order of members; 2 equals 2.0.
    bool operator==(const Json& other) const;

private:
    friend class YamlReader;

    Json(JsonKind kind, int64_t integer);

    std::optional<bool> ToBool() const;
    std::optional<int> ToInt() const;
    std::optional<int64_t> ToInt64() const;
    std::optional<double> ToDouble() const;
    std::optional<std::string> ToText() const;
    template<class T>
    T Require(std::optional<T> value, std::string_view expected) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;

    JsonKind _kind = JsonKind::Null;
    int _line = 0;
    const std::string* _file = nullptr;
    int64_t _integer = 0;
    double _double = 0;
    std::string _text;
    ItemList _items;
    std::unique_ptr<MemberMap> _members;
};

std::ostream& operator<<(std::ostream& stream, const Json& value);

}  // namespace base
