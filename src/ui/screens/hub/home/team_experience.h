#pragma once

#include "client/data/model/account/user_stat.h"

#include <string>

namespace UI {

/// A player's way to the next team level, as a bar shows it.
struct TeamExperience {
    /// A level that has none after it counts as the cap.
    static TeamExperience Of(const UserStat& stat);

    bool AtCap = false;
    float Fraction = 0;
    /// "120/300", or the word for the cap.
    std::string Text;
};

}  // namespace UI
