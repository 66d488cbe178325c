#pragma once

#include "base/ptr.h"

#include <string>

namespace engine {
class Sprite;
}

/// The pictures and captions that the card widgets share.
namespace UI::CardArt {

/// By its name in the folder of card icons. None when it is missing.
Ptr<engine::Sprite> Named(std::string_view name);
/// By a card's `IconPath`; a card without a picture gets the placeholder.
Ptr<engine::Sprite> Picture(std::string_view iconPath);
/// The common gem stands in for a rarity that has none.
Ptr<engine::Sprite> RarityGem(int rarity);
std::string LevelCaption(int level);

}  // namespace UI::CardArt
