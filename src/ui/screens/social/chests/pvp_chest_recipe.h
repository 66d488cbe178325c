#pragma once

#include "base/ptr.h"

namespace engine {
class Sprite;
}

namespace UI {

/// The two halves of an arena chest's item id, such as "pvp_chest_gold_2".
struct PVPChestRecipe {
    explicit PVPChestRecipe(const std::string& recipeName);

    Ptr<engine::Sprite> Icon() const;
    std::string LeagueName() const;

    std::string RankId;  ///< Names the chest's icon and its opening effect.
    std::string League;
};

}  // namespace UI
