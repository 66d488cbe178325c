#pragma once

#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Image;
class Sprite;
class Text;
}

namespace UI {

/// What a row of the talent list shows.
struct TalentCellConfig {
    Ptr<engine::Sprite> Icon;
    std::string Level;
    std::string Name;
    std::string Description;
};

/// A talent that the hero has unlocked.
class CharacterSkillCellController : public ScrollViewCell {
public:
    static void Describe(base::Type<CharacterSkillCellController>& type);

    void Init(const TalentCellConfig& config);

    Ref<engine::Image> AbilityIcon;
    Ref<engine::Text> Level;
    Ref<engine::Text> AbilityName;
    Ref<engine::Text> Description;
};

}  // namespace UI
