/*
 * Ties the version, hash and address of the game data to their keys for serialisation.
 */
#include "client/response_game_data.h"

#include "base/type.h"

namespace QEL::Client {

void ResponseGameData::Describe(base::Type<ResponseGameData>& type)
{
    type.Field("version", &ResponseGameData::version)
        .Field("hash", &ResponseGameData::hash)
        .Field("url", &ResponseGameData::url);
}

}  // namespace QEL::Client
