/*
 * Binds the row keys "id" and "desc" to the two strings of a text.
 */
#include "client/data/tables/localization_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void LocalizationData::Describe(base::Type<LocalizationData>& type)
{
    type.Field("id", &LocalizationData::ID).Field("desc", &LocalizationData::Text);
}

}  // namespace QEL::Client::Gamedata
