#pragma once

#include "client/data/tables/base_game_data.h"

namespace QEL::Client::Gamedata {

/// A text of one language, or a guild location.
struct LocalizationData {
    static void Describe(base::Type<LocalizationData>& type);

    std::string ID;
    std::string Text;
};

class LocalizationWrapper : public BaseGameData<LocalizationData> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::LocalizationData;
using QEL::Client::Gamedata::LocalizationWrapper;
