/*
 * Binds the row keys "k" and "v" to two strings; the value stays text and is parsed again on each
 * GetValue call.
 */
#include "client/data/tables/key_value.h"

#include "base/numbers.h"
#include "base/type.h"

namespace QEL::Client::Gamedata {

void GamedataKeyValueStringInteger::Describe(base::Type<GamedataKeyValueStringInteger>& type)
{
    type.Field("k", &GamedataKeyValueStringInteger::Key).Field("v", &GamedataKeyValueStringInteger::_value);
}

int GamedataKeyValueStringInteger::GetValue() const
{
    return base::ParseInt(_value).value_or(0);
}

}  // namespace QEL::Client::Gamedata
