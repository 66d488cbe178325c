#pragma once

#include "client/data/model/heroes/character.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}

namespace UI {

class AbilityRarityGem;

/// A hero in a list of rewards. A tap tells more.
class CharacterCellWidget : public Component {
public:
    static void Describe(base::Type<CharacterCellWidget>& type);

    void Init(const Ptr<Character>& character);
    void ToggleLabel(bool visible);
    /// Only after `Init`.
    void SetInteractable(bool interactable);
    void OnClick();

    Ref<AbilityRarityGem> RarityGem;
    Ref<engine::Image> Icon;
    Ref<engine::Image> Frame;
    Ref<engine::Text> LevelText;
    Ref<SceneObject> LabelGroup;

private:
    Ptr<Character> _character;
    Ref<engine::Button> _button;
};

}  // namespace UI

using UI::CharacterCellWidget;
