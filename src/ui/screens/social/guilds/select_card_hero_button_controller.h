#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace UI {

class ButtonBaseController;

/// One hero of the card request popup, whose cards it lists when tapped.
class SelectCardHeroButtonController : public Component {
public:
    static void Describe(base::Type<SelectCardHeroButtonController>& type);

    void Init(const std::string& character, std::function<void(const std::string&)> onSelect);
    void Select();
    void ToggleGlow(bool on);
    const std::string& HeroID() const { return _character; }

    Ref<engine::Image> CharacterIcon;
    Ref<ButtonBaseController> ButtonController;

private:
    std::string _character;
    std::function<void(const std::string&)> _onSelect;
};

}  // namespace UI

using UI::SelectCardHeroButtonController;
