#pragma once

#include <string>

#include "base/describe.h"

namespace QEL::Client::Model {

/// The volumes, from 0 to 1.
struct Options {
    static void Describe(base::Type<Options>& type);

    float musicVol = 1;
    float sfxVol = 1;
    float ambienceVol = 1;
};

/// The settings that the server keeps with the account.
struct UserSettings {
    static void Describe(base::Type<UserSettings>& type);

    Ptr<Model::Options> Options;
    std::string Language;
    /// The tutorial checkpoints that are done. Absent for a new player, who has not seen the intro either.
    std::optional<List<std::string>> FTE;
    bool RateMyAppComplete = false;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::UserSettings;
