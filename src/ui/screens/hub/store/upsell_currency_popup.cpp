/*
 * Sells the missing essence for emeralds: it shows the shortfall and its price, and the button
 * either starts the purchase or hands over to the store face when the emeralds do not suffice. The
 * inherited Init stores the currency and the amount before it calls SetUpPopup, so the price can
 * be worked out from then on.
 */
#include "ui/screens/hub/store/upsell_currency_popup.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/constant_data.h"
#include "engine/ui/text.h"
#include "progression/currency_text.h"
#include "progression/products_manager.h"
#include "ui/screens/hub/store/store_utilities.h"
#include "ui/screens/hub/store/upsell_popup_controller.h"

#include <cmath>

namespace UI {
namespace {

using Consumables::Types;

float EssencePerEmerald()
{
    return static_cast<float>(Tables()->Constants->GetGemToEssencesConversionRate());
}

}  // namespace

void UpsellCurrencyPopup::Describe(base::Type<UpsellCurrencyPopup>& type)
{
    type.Base<UpsellPopup>().Method("OnBuyWithHardCurrencyButton", &UpsellCurrencyPopup::OnBuyWithHardCurrencyButton);
}

bool UpsellCurrencyPopup::CanConvert()
{
    return EssencePerEmerald() > 0;
}

int UpsellCurrencyPopup::ConvertToHardCurrency(Types /*type*/, int amount)
{
    // Only whole emeralds can be spent, so the price rounds up: at 10 essence per emerald, 25
    // missing gives 2.5 and costs 3. CanConvert must hold first, since a rate of zero would be the
    // divisor here.
    return base::ToInt(std::ceil(static_cast<float>(amount) / EssencePerEmerald()));
}

void UpsellCurrencyPopup::SetUpPopup()
{
    const std::string icon = _currencyMissing == Types::SoftCurrency ? CurrencyText::Icon(_currencyMissing) : "";
    ShowTexts(
        Localize("ID_0_1_UPSELL_ESSENCE"), Format(Localize("ID_0_1_UPSELL_ESSENCE_DESCRIPTION"), icon, _amountMissing));
    if (ButtonText)
        ButtonText->SetText(StoreUtilities::UseEmeraldsLabel(Cost()));
}

void UpsellCurrencyPopup::BuyMissingCurrency()
{
    if (CurrentPlayer::Stat()->TotalPremiumCurrency() < Cost()) {
        _controller->ShowGoToStore();
        return Exit();
    }
    // On an error UpsellComplete is not called, so the popup stays open and the caller's action
    // does not run.
    ProductsManager::Instance()->PurchaseEssence(_amountMissing, BusyUntil(this, [this](Ptr<ResponseError> error) {
        if (!error && _controller)
            _controller->UpsellComplete();
    }));
}

}  // namespace UI
