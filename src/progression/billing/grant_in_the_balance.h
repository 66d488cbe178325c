#pragma once

#include "base/object.h"
#include "client/data/consumables.h"
#include "client/data/model/store/product.h"

#include <map>

namespace QEL::Client {
class RequestBuilder;
}

/// Watches the balance while a paid purchase is on its way to the server. A server may grant the purchase and lose
/// its answer on the way back; the grant then shows in the balance that a later answer brings, and the player is told
/// that the purchase has arrived, not that it will arrive later. Only the currencies that a product gives can show it.
class GrantInTheBalance : public base::Object {
public:
    /// Ends any earlier watch. Once the balance shows the grant, the request's words for a lost answer say so.
    void Watch(const Ptr<Product>& product, const Ptr<QEL::Client::RequestBuilder>& request);
    /// Whether the balance showed the grant of the purchase that `request` sends. Ends the watch.
    bool EndWatch(const Ptr<QEL::Client::RequestBuilder>& request);

private:
    void OnStatsUpdated();
    void StopListening();
    bool ShowsTheGrant() const;

    Ptr<QEL::Client::RequestBuilder> _request;
    std::map<Consumables::Types, int> _granted;
    std::map<Consumables::Types, int> _before;
    bool _hasShown = false;
};
