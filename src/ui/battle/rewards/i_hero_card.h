#pragma once

#include "client/data/model/heroes/character.h"

namespace UI {

/// The card that stands for a hero among rewards.
class IHeroCard {
public:
    virtual ~IHeroCard() = default;

    virtual void Init(const Ptr<Character>& character) = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual void SetShimmer() = 0;
};

/// The popup that a cell opens for its hero or enemy.
class IHeroPopup {
public:
    virtual ~IHeroPopup() = default;

    virtual void Init(const Ptr<Character>& character) = 0;
};

}  // namespace UI

using UI::IHeroCard;
using UI::IHeroPopup;
