#pragma once

#include "ui/battle/cards/ability_base.h"

namespace UI {

/// What a card widget asks of the window that shows its card in full.
class ICardPopup {
public:
    using CardCallback = std::function<void(Ptr<ICard>)>;

    static constexpr auto AbilityTemplate = "UI/7.0_Abilities/7.3.1_CardView";
    static constexpr auto CompanionTemplate = "UI/7.0_Abilities/17.3.3_CompanionCardView";

    virtual ~ICardPopup() = default;

    /// Opens the popup for that type of card; `Init` it next. Empty when it cannot be opened.
    static Ref<ICardPopup> Open(ICardType cardType);

    /// `battleMode` hides the player's essence. `onUpdated` runs after each upgrade, and may be empty.
    virtual void Init(Ptr<ICard> cardData, bool battleMode, CardCallback onUpdated, AbilityBase::CardMode cardMode) = 0;
    /// Only an ability's popup has tabs.
    virtual void ToggleTabGroup(bool /*visible*/) {}
    /// For a card that is not the player's own.
    virtual void HideProgressBar() = 0;

    /// Set before `Init`: leaves out the player's purse.
    bool HideExtras = false;
};

}  // namespace UI

using UI::ICardPopup;
