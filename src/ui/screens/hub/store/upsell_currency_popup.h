#pragma once

#include "ui/screens/hub/store/upsell_popup.h"

namespace UI {

/// The face of the shortfall popup that turns emeralds into the missing essence.
class UpsellCurrencyPopup : public UpsellPopup {
public:
    static void Describe(base::Type<UpsellCurrencyPopup>& type);

    /// False while the game data names no rate.
    static bool CanConvert();
    /// The emeralds that buy so much essence, rounded up.
    static int ConvertToHardCurrency(Consumables::Types type, int amount);

    void SetUpPopup() override;
    void OnBuyWithHardCurrencyButton() { BuyMissingCurrency(); }

private:
    int Cost() const { return ConvertToHardCurrency(_currencyMissing, _amountMissing); }
    void BuyMissingCurrency();
};

}  // namespace UI
