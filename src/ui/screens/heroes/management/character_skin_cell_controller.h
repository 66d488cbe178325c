#pragma once

#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Animator;
class Button;
class Image;
}

namespace UI {

/// A skin that the hero owns. The one in use glows.
class CharacterSkinCellController : public ScrollViewCell {
public:
    using SelectAction = std::function<void(std::string skinId)>;

    static void Describe(base::Type<CharacterSkinCellController>& type);

    void Init(const std::string& skinId, bool selected, SelectAction onSelect);
    void OnSelect();

    Ref<engine::Animator> Animator;
    Ref<engine::Image> Icon;
    Ref<engine::Button> Button;

private:
    std::string _skinId;
    SelectAction _onSelect;
};

}  // namespace UI
