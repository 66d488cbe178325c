/*
 * Ties the two fields of a chest row to the column names "id" and "asset".
 */
#include "client/data/tables/progress/treasure_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void TreasureData::Describe(base::Type<TreasureData>& type)
{
    type.Field("id", &TreasureData::ID).Field("asset", &TreasureData::AssetName);
}

}  // namespace QEL::Client::Gamedata
