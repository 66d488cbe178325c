#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"

namespace engine {
class Sprite;
}

namespace QEL::Client::Gamedata {

/// A group of effects that share a name, an icon and a callout.
struct FamilyData {
    static void Describe(base::Type<FamilyData>& type);

    std::string GetLocalizedName() const;
    std::string GetLocalizedDescription() const;
    /// The pictures of the family's icon template and of its "modifier" child; none where they are missing.
    Ptr<engine::Sprite> GetIcon() const;
    Ptr<engine::Sprite> GetModifier() const;

    std::string ID;
    std::string FamilyClass;
    std::string Callout;
    std::string FriendlyName;
    bool ShowModifierIcon = false;
    List<std::string> Icon;  ///< The status icons on a card; "hide" shows none.
    std::string Description;
};

class FamilyWrapper : public BaseGameData<FamilyData> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::FamilyData;
