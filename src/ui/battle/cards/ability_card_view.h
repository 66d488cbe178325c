#pragma once

#include "ui/battle/cards/ability_base.h"

namespace UI {

class AbilityProgressBarController;

/// A card at full size, with the bar of its duplicates. It takes no touches itself.
class AbilityCardView : public AbilityBase {
public:
    static constexpr auto Template = "UI/Hud/AbilityCardView";

    static void Describe(base::Type<AbilityCardView>& type);

    void Init(Ptr<ICard> iCardData, CardMode cardMode) override;

    void SetBar(int accumulated, int required);
    void PlayTextPulse();
    /// For a card whose duplicates do not matter, such as an opponent's. It looks owned, and shows its level.
    void SetHiddenProgressBarView();
    Ref<AbilityProgressBarController> GetAbilityProgressBar() const;
    void ShowInventoryCount(int amount);
    /// A card always shows its own power.
    void OverridePowerText(const std::string& /*text*/) {}

    /// Shows an upgrade that the server has made: the bar drains, `onUpgradeComplete` runs, the bar refills, the card
    /// is taken over, `onCardUpdated` runs, and the power counts up. A face without a bar does none of it.
    void OnCardUpgrade(
        Ptr<ICard> ability, std::function<void()> onUpgradeComplete, std::function<void()> onCardUpdated);
    Routine AnimatePowerValue(int startAmount, int targetAmount);

    /// Where the bar grows from after a purchase in the store's popup.
    int OldAccumulatedCards = 0;

protected:
    void SetUpStaticViewElements() override;
    void RefreshViewElements() override;
    void SetCardStateActive() override;
    void SetCardStateInactive() override;
    void SetCardStateNew() override;
    void SetCardStateUpgradeable() override;

private:
    void ShowWhetherEquipped();
    void ShowAsPrize();
    void ShowDuplicates();
    /// Puts a note in the place of the bar's numbers; an empty one brings them back.
    void ShowBarNote(const std::string& note);
    void RefillBar(const Ptr<ICard>& ability, std::function<void()> onComplete);
};

}  // namespace UI

using UI::AbilityCardView;
