#pragma once

#include "client/data/model/heroes/character.h"
#include "engine/scene/component.h"

/// Shows a hero's figure in hero management.
class CharacterViewController : public Component {
public:
    /// -1 shows the hero's own evolution.
    void OnCharacterSelected(const Ptr<Character>& character, int evoLevel);
    void OnCharacterEvolved(const Ptr<Character>& character, std::function<void()> onSequenceComplete);
    /// By so many degrees.
    void RotateModel(float value);
};
