#pragma once

#include "engine/scene/singleton.h"

/// The chat rooms of the hosted chat service.
class FizzManager : public Singleton<FizzManager> {
public:
    void Open(const std::string& userId);
    /// Tells the service's event ingestion.
    void ReportProductPurchased(
        const std::string& productId, float price, const std::string& currency, const std::string& receipt);
};
