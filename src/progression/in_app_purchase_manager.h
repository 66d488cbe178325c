#pragma once

#include "engine/scene/singleton.h"

/// The bridge to the store's billing.
class InAppPurchaseManager : public Singleton<InAppPurchaseManager> {
public:
    /// Starts billing anew. The key is as the server sent it, still scrambled.
    static void Initialize(const std::string& key);

    bool isBillingInitialized() const { return _isBillingInitialized; }

protected:
    bool _isBillingInitialized = false;
};
