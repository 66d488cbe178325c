/*
 * Declares the row that shows one ability; its widgets are bound by name through Describe.
 */
#pragma once

#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Text;
}

namespace UI {

/// One ability of a companion.
class CompanionAbilityCell : public ScrollViewCell {
public:
    static void Describe(base::Type<CompanionAbilityCell>& type);

    void Init(const std::string& familyID, const std::string& name, const std::string& description,
        const std::string& attackType);

private:
    // Parent of the icon, not the icon itself: Init empties and refills it.
    Ref<SceneObject> _Icon;
    Ref<engine::Text> _Name;
    Ref<engine::Text> _Description;
    Ref<engine::Text> _AttackType;
};

}  // namespace UI
