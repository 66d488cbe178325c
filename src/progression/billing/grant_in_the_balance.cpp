/*
 * Compares the currency balance before a purchase with the balance after each stats update.
 * `Watch` notes the expected amounts and the starting balances; once every currency has risen
 * enough, the request's message for a lost answer is replaced and listening stops. `EndWatch` then
 * tells whether that happened.
 */
#include "progression/billing/grant_in_the_balance.h"

#include "client/client_manager.h"
#include "client/data/model/account/user_stat.h"
#include "client/requests/request_builder.h"
#include "client/services/product_service.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"

namespace {

int Balance(Consumables::Types currency)
{
    const auto stat = ClientManager::Instance()->UserStat();
    return stat ? stat->GetCurrency(currency) : 0;
}

}  // namespace

void GrantInTheBalance::Watch(const Ptr<Product>& product, const Ptr<QEL::Client::RequestBuilder>& request)
{
    StopListening();
    _request = nullptr;
    _hasShown = false;
    _granted.clear();
    _before.clear();
    for (const auto& item : product->FeaturedItems) {
        // Items of the same currency add up: 100, and 50 with a bonus of 20, make 170.
        if (item && Consumables::IsCurrency(item->Type) && item->Quantity + item->Bonus > 0)
            _granted[item->Type] += item->Quantity + item->Bonus;
    }
    // Without currency there is nothing to watch, and with no request held `EndWatch` returns
    // false.
    if (_granted.empty())
        return;
    _request = request;
    for (const auto& [currency, amount] : _granted)
        _before[currency] = Balance(currency);
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::USER_STATS_UPDATED, this, &GrantInTheBalance::OnStatsUpdated);
}

bool GrantInTheBalance::EndWatch(const Ptr<QEL::Client::RequestBuilder>& request)
{
    // A request other than the watched one leaves the current watch running.
    if (!_request || _request != request)
        return false;
    StopListening();
    _request = nullptr;
    return _hasShown;
}

void GrantInTheBalance::OnStatsUpdated()
{
    if (!_request || _hasShown || !ShowsTheGrant())
        return;
    _hasShown = true;
    // A failing server's own word on the session still stands; a lost answer ends nothing, as nothing is left to come.
    _request->UnansweredMessage(
        QEL::Client::Service::ProductService::ArrivedMessage, false, ClientErrorCodes::PAST_TOKEN_REFUSAL);
    StopListening();
}

void GrantInTheBalance::StopListening()
{
    if (const auto events = GameEventsManager::Instance())
        events->UnregisterListener(GameEventsConstants::USER_STATS_UPDATED, this, &GrantInTheBalance::OnStatsUpdated);
}

bool GrantInTheBalance::ShowsTheGrant() const
{
    // From 100 with 60 granted, the balance must reach 160. Spending in the meantime can hide a
    // grant.
    return std::ranges::all_of(_granted,
        [this](const auto& granted) { return Balance(granted.first) - _before.at(granted.first) >= granted.second; });
}
