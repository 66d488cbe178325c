#pragma once

#include "ui/battle/cards/ability_button_view.h"

namespace UI {

class ILoadoutScreen;

/// A card of the loadout tray: a tap opens its popup.
class AbilityButtonLoadoutController : public AbilityButtonView {
public:
    static void Describe(base::Type<AbilityButtonLoadoutController>& type);

    using AbilityButtonView::Init;
    void Init(Ptr<ICard> iCardData, const Ref<ILoadoutScreen>& loadoutController);
    void OnCardUpdate(Ptr<ICard> card) override;
    void Refresh() override;
    void ShowCardPopup() override;

    /// Marks this as the card that a drop would replace.
    void Highlight(bool focus);
    /// The effect is cut short when a card's popup opens or the screen is left.
    void PlayEquipFX();
    void StopEquipEC();

protected:
    void OnButtonPointerDown() override;
    void OnButtonPointerUp() override;
    void SetCardStateNew() override;
    void SetCardStateUpgradeable() override;

private:
    void ClearStaleGlows();

    Ref<ILoadoutScreen> _layoutController;
};

}  // namespace UI

using UI::AbilityButtonLoadoutController;
