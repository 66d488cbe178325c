#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/describe.h"
#include "base/ordered_map.h"

namespace base {
struct FieldInfo;
}

namespace QEL::Client::Gamedata {

/// One table of the game data: rows of type T, with a key of type E (text or `int`) in the column that `PK` names.
/// It does not change once it has been read. A new row type is listed at the end of base_game_data.cpp.
template<class T, class E = std::string>
class BaseGameData {
public:
    using Key = std::conditional_t<std::is_same_v<E, std::string>, std::string_view, E>;

    static void Describe(base::Type<BaseGameData>& type);

    /// The first row with the key, or none. Allocates nothing once the index is built.
    Ptr<T> FindByPK(Key key) const;
    /// Every row with the key, in table order. This scans the table.
    List<Ptr<T>> FindMultipleByPK(Key key) const;

    std::string PK;
    List<Ptr<T>> Items;

private:
    void CreateIndex() const;
    /// Null when `PK` names no column that can be this table's key.
    const base::FieldInfo* GetFieldNameByPK() const;
    static const E& GetPKValue(const T& row, const base::FieldInfo& column);

    mutable std::optional<OrderedMap<E, Ptr<T>>> _index;
};

}  // namespace QEL::Client::Gamedata
