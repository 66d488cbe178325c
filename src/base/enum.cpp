/*
 * Pairs the spelled names of an enumeration with their values by position, then answers lookups
 * both ways by walking that list. The constructor and the parser cut text with the same helper, so
 * names in a declaration and flags in data are separated and trimmed alike.
 */
#include "base/enum.h"

#include <charconv>

#include "base/text.h"

namespace base {

namespace {

/// Removes the text up to the next separator from `list`, and returns it trimmed.
std::string_view TakeItem(std::string_view& list)
{
    const size_t end = list.find_first_of(",|");
    const std::string_view item = list.substr(0, end);
    // The separator goes too, so the loop in `Parse` ends once nothing follows it: "A|" reads as
    // the single item "A".
    list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
    const size_t first = item.find_first_not_of(' ');
    return first == std::string_view::npos ? "" : item.substr(first, item.find_last_not_of(' ') - first + 1);
}

}  // namespace

EnumTable::EnumTable(std::string_view names, std::initializer_list<Number> values)
{
    for (const Number number : values) {
        std::string_view name = TakeItem(names);
        if (name.ends_with('_'))
            name.remove_suffix(1);
        _entries.push_back({name, number.Value});
    }
}

std::string_view EnumTable::NameOf(std::int64_t value) const
{
    for (const Entry& entry : _entries) {
        if (entry.Value == value)
            return entry.Name;
    }
    return {};
}

std::optional<std::int64_t> EnumTable::Parse(std::string_view text) const
{
    std::int64_t flags = 0;
    // Runs at least once, so that empty text is looked up as a name and normally refused, not
    // accepted as 0.
    do {
        const std::optional<std::int64_t> flag = ParseOne(TakeItem(text));
        if (!flag)
            return std::nullopt;
        flags |= *flag;
    } while (!text.empty());
    return flags;
}

std::optional<std::int64_t> EnumTable::ParseOne(std::string_view text) const
{
    for (const Entry& entry : _entries) {
        if (entry.Name == text)
            return entry.Value;
    }
    for (const Entry& entry : _entries) {
        if (EqualsIgnoreCase(entry.Name, text))
            return entry.Value;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole item: "12" is accepted, "12abc" is not.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace base
