#pragma once

#include "client/data/model/heroes/character.h"

namespace UI {

/// The popup that tells of a hero or an enemy outside a battle.
class ICharacterInfoPopup {
public:
    virtual ~ICharacterInfoPopup() = default;

    /// Opens the one with tabs.
    static void Show(const Ptr<Character>& character);

    /// Only the card.
    virtual void Init(const Ptr<Character>& character) = 0;
    /// The card and the tabs.
    virtual void InitByCharacterBase(const Ptr<Character>& character) = 0;
};

}  // namespace UI

using UI::ICharacterInfoPopup;
