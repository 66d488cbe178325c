/*
 * Small helpers that search, count in and copy from JSON lists and records.
 */
#include "sandbox/json_tools.h"

#include <algorithm>
#include <limits>

namespace sandbox {

// The pointer leads into the list itself: writing through it changes the list, and adding or
// removing items may invalidate it.
Json* FindBy(Json& list, std::string_view key, const Json& value)
{
    auto& items = list.EditItems();
    const auto found = std::ranges::find_if(items, [&](const Json& item) { return item[key] == value; });
    return found == items.end() ? nullptr : &*found;
}

int Increase(Json& record, std::string_view key, int amount)
{
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped, so 2147483647 plus 1 stays 2147483647 and does
    // not overflow.
    return record.Set(key, std::clamp<int64_t>(record[key].Int64Or(0) + amount, Limits::min(), Limits::max())).AsInt();
}

Json Only(const Json& record, std::initializer_list<std::string_view> keys)
{
    Json copy = Json::Object();
    for (const std::string_view key : keys) {
        if (const Json* value = record.Find(key))
            copy.Set(key, *value);
    }
    return copy;
}

bool Holds(const Json& list, const Json& value)
{
    return std::ranges::find(list.Items(), value) != list.Items().end();
}

}  // namespace sandbox
