#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Names an enumeration's values. It stands in the enumeration's header, in its namespace and outside any class:
/// `DESCRIBE_ENUM(Card::Rarity, COMMON, RARE, NULL_);`. A trailing underscore is not part of the name.
#define DESCRIBE_ENUM(Enum, ...)                                                                                       \
    [[maybe_unused]] inline const ::base::EnumTable& DescribeEnum(Enum)                                                \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        static const ::base::EnumTable table(#__VA_ARGS__, {__VA_ARGS__});                                             \
        return table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace base {

/// The names of one enumeration. Where they differ from the identifiers, write `DescribeEnum` by hand.
class EnumTable {
public:
    struct Number {
        template<class E>
        Number(E value)
            : Value(static_cast<std::int64_t>(value))
        {
        }

        std::int64_t Value;
    };

    struct Entry {
        std::string_view Name;
        std::int64_t Value;
    };

    /// `names` is a comma-separated literal, in the order of `values`.
    EnumTable(std::string_view names, std::initializer_list<Number> values);

    const std::vector<Entry>& Entries() const { return _entries; }

    /// Empty for a value without a name.
    std::string_view NameOf(std::int64_t value) const;

    /// Takes a name (the exact spelling first, then in any case), a number, or flags joined by "," or "|".
    std::optional<std::int64_t> Parse(std::string_view text) const;

private:
    std::optional<std::int64_t> ParseOne(std::string_view text) const;

    std::vector<Entry> _entries;
};

template<class E>
concept NamedEnum = requires(E value) { DescribeEnum(value); };

/// The value's name, or its number when it has none.
template<NamedEnum E>
std::string EnumName(E value)
{
    const std::string_view name = DescribeEnum(value).NameOf(static_cast<std::int64_t>(value));
    return name.empty() ? std::to_string(static_cast<std::int64_t>(value)) : std::string(name);
}

template<NamedEnum E>
std::optional<E> ParseEnum(std::string_view text)
{
    const std::optional<std::int64_t> value = DescribeEnum(E()).Parse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template<NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumTable::Entry& entry : DescribeEnum(E()).Entries())
        values.push_back(static_cast<E>(entry.Value));
    return values;
}

}  // namespace base

using base::EnumName;
using base::EnumValues;
using base::ParseEnum;
