#pragma once

#include "ui/screens/heroes/management/character_management_controller.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

/// A button that makes its hero the managed one, for templates that do without the hero strip.
class CharacterManagementSelectCharacterController : public Component {
public:
    static void Describe(base::Type<CharacterManagementSelectCharacterController>& type);

    void Init(const Ref<CharacterManagementController>& controller, const Ptr<::Character>& character);
    void Refresh();
    void Select();
    void Deselect();

    Ptr<::Character> Character() const { return _character; }

    Ref<engine::Image> CharacterIcon;
    Ref<ButtonBaseController> ButtonController;
    Ref<engine::Text> Level;

private:
    Ref<CharacterManagementController> _management;
    Ptr<::Character> _character;
};

}  // namespace UI
