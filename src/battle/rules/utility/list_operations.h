#pragma once

#include <algorithm>
#include <string>

#include "base/format.h"
#include "base/list.h"

namespace GameplayUtility {

/// The entry for an evolution: the first for -1, the last where the list ends too soon, and `value` for an empty list.
template<class T>
T ValueFromListByIndex(int evo, const List<T>& dataList, std::type_identity_t<T> value)
{
    if (dataList.IsEmpty())
        return value;
    return dataList[evo == -1 ? 0 : std::min(evo, dataList.Count() - 1)];
}

/// "1, 2, 3".
template<class T>
std::string Stringify(const List<T>& list)
{
    std::string text;
    for (const T& item : list)
        text += Format(text.empty() ? "{0}" : ", {0}", item);
    return text;
}

}  // namespace GameplayUtility
