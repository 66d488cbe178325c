#pragma once

#include "ui/battle/cards/ability_base.h"

namespace UI {

/// What a button of the loadout tray tells the screen that it lies on.
class ILoadoutScreen {
public:
    virtual ~ILoadoutScreen() = default;

    /// While a card is held, all others are blocked.
    virtual void OnAbilityButtonHeld(bool held, const Ref<AbilityBase>& origin) = 0;
    /// The card was looked at, or else upgraded.
    virtual void OnTrayAbilityUpdated(const std::string& id, Ptr<ICard> card, bool upgrade) = 0;
};

}  // namespace UI
