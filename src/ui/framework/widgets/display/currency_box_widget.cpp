/*
 * Writes an amount and its currency icon into whichever of the two parts the template has. Callers
 * can pass the amount, or have it read from the current player's statistics. With `FollowsPlayer`
 * set, the widget listens for statistics updates between `OnEnabled` and `OnDisabled`, and each
 * update runs through `ShowUserCurrency` into `ShowCurrency`.
 */
#include "ui/framework/widgets/display/currency_box_widget.h"

#include "base/type.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {
namespace {

using Consumables::Types;

std::string_view IconOf(Types currency)
{
    switch (currency) {
    case Types::SoftCurrency:
        return "UI/CommonIcons/Currency/icon_sc";
    case Types::PrismCurrency:
        return "UI/CommonIcons/Currency/icon_pc";
    default:
        return "UI/CommonIcons/Currency/icon_hc";
    }
}

// Has to split the types the same way as `IconOf`, or a number would stand beside the wrong icon.
// `Types::Gem`, for example, falls to the premium total here and to the default icon there.
int BalanceOf(Types currency, const UserStat& player)
{
    const bool isPremium = currency != Types::SoftCurrency && currency != Types::PrismCurrency;
    return isPremium ? player.TotalPremiumCurrency() : player.GetCurrency(currency);
}

}  // namespace

void CurrencyBoxWidget::Describe(base::Type<CurrencyBoxWidget>& type)
{
    type.Base<Component>()
        .OptionalField("CurrencyIcon", &CurrencyBoxWidget::CurrencyIcon)
        .OptionalField("CurrencyAmount", &CurrencyBoxWidget::CurrencyAmount)
        .OptionalField("FollowsPlayer", &CurrencyBoxWidget::FollowsPlayer)
        .OptionalField("Currency", &CurrencyBoxWidget::Currency);
}

void CurrencyBoxWidget::OnEnabled()
{
    if (!FollowsPlayer)
        return;
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::USER_STATS_UPDATED, this, &CurrencyBoxWidget::OnStatsUpdated);
    // Updates sent while the widget was disabled were not heard, so it catches up at once.
    OnStatsUpdated();
}

void CurrencyBoxWidget::OnDisabled()
{
    // The flag is read again here, so it must keep its value while the widget is enabled for the
    // two calls to pair up.
    if (FollowsPlayer)
        GameEventsManager::Instance()->UnregisterListener(
            GameEventsConstants::USER_STATS_UPDATED, this, &CurrencyBoxWidget::OnStatsUpdated);
}

void CurrencyBoxWidget::OnStatsUpdated()
{
    // The widget can be enabled before there are statistics; it then keeps its present content
    // until an update comes.
    if (CurrentPlayer::Stat())
        ShowUserCurrency(Currency);
}

void CurrencyBoxWidget::ShowCurrency(Types currencyType, const std::string& amount)
{
    if (CurrencyIcon)
        CurrencyIcon->SetSprite(UIManager::LoadSprite(IconOf(currencyType)));
    if (CurrencyAmount)
        CurrencyAmount->SetText(amount);
}

// Dereferences the statistics unchecked, so a direct caller must make sure that they exist.
void CurrencyBoxWidget::ShowUserCurrency(Types currencyType)
{
    ShowCurrency(currencyType, std::to_string(BalanceOf(currencyType, *CurrentPlayer::Stat())));
}

}  // namespace UI
