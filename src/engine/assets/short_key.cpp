/*
 * Keeps a global table from short keys to the fields they stand for.
 */
#include "engine/assets/short_key.h"

#include "base/ordered_map.h"

namespace engine {
namespace {

base::OrderedMap<std::string_view, std::string_view>& Targets()
{
    // Being local, the table is made at first use, so keys defined at namespace scope can register
    // whatever the order of initialisation.
    static base::OrderedMap<std::string_view, std::string_view> targets;
    return targets;
}

}  // namespace

ShortKey::ShortKey(std::string_view key, std::string_view target)
{
    Targets().Add(key, target);
}

std::string_view ShortKey::TargetOf(std::string_view key)
{
    return Targets().Get(key);
}

}  // namespace engine
