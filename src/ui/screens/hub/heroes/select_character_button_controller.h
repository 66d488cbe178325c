#pragma once

#include "client/data/model/heroes/character.h"
#include "engine/scene/component.h"

#include <functional>

namespace engine {
class Image;
}

namespace UI {

class ButtonBaseController;

/// A hero's portrait, as one of a row to choose from.
class SelectCharacterButtonController : public Component {
public:
    using SelectAction = std::function<void(Ptr<Character>)>;

    static void Describe(base::Type<SelectCharacterButtonController>& type);

    void Init(const Ptr<Character>& character, SelectAction onSelect);
    /// A tap.
    virtual void Select();
    virtual void SetSelected();
    virtual void SetIdle();
    void SetLocked();

    Ref<engine::Image> Icon;
    Ref<ButtonBaseController> Button;
    /// Shown once it is locked.
    List<Ref<SceneObject>> LockedObjects;

protected:
    Ptr<Character> _character;
    SelectAction _onSelect;
};

}  // namespace UI

using UI::SelectCharacterButtonController;
