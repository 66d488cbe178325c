/*
 * Maps the volumes and the account's settings to their JSON keys.
 */
#include "client/data/model/account/user_settings.h"

#include "base/type.h"

namespace QEL::Client::Model {

void Options::Describe(base::Type<Options>& type)
{
    type.Field("music", &Options::musicVol).Field("sfx", &Options::sfxVol).Field("ambience", &Options::ambienceVol);
}

void UserSettings::Describe(base::Type<UserSettings>& type)
{
    // Only the language is omitted when empty, so an unset choice is not written as an empty code.
    type.Field("options", &UserSettings::Options)
        .Field("lang", &UserSettings::Language)
        .OmitEmpty()
        .Field("fte", &UserSettings::FTE)
        .Field("rate", &UserSettings::RateMyAppComplete);
}

}  // namespace QEL::Client::Model
