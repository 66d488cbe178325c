#pragma once

#include "client/data/tables/battle/family_data.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

/// One effect on a fighter, with the turns that it has left.
class StatusEffectCell : public ScrollViewCell {
public:
    static void Describe(base::Type<StatusEffectCell>& type);

    /// With 0 turns or fewer it shows no number.
    void Show(const FamilyData& family, int turns);

    Ref<engine::Image> ModifierIcon;
    Ref<engine::Image> Icon;
    Ref<engine::Text> Name;
    Ref<engine::Text> Description;
    Ref<engine::Text> Cooldown;
};

}  // namespace UI

using UI::StatusEffectCell;
