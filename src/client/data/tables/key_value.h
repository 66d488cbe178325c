#pragma once

#include <string>

#include "base/describe.h"

namespace QEL::Client::Gamedata {

/// An id with a count: a reward, a cost, an enemy with its level.
struct GamedataKeyValueStringInteger {
    static void Describe(base::Type<GamedataKeyValueStringInteger>& type);

    /// 0 unless the text is a whole number.
    int GetValue() const;

    std::string Key;
    std::string _value;
};

using KeyValueList = List<GamedataKeyValueStringInteger>;

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::GamedataKeyValueStringInteger;
using QEL::Client::Gamedata::KeyValueList;
