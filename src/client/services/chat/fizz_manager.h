#pragma once

#include "engine/scene/singleton.h"

/// The chat rooms of the hosted chat service.
class FizzManager : public Singleton<FizzManager> {
public:
    static bool IsChatEnabled();

    /// The room whose latest messages the hub shows. Empty when there is none.
    std::string PreviewChannelId() const;
    /// Refreshes the player's statistics, and then the guild's room and the preview room.
    void CheckForGuild();

    void Open(const std::string& userId);
    /// Tells the service's event ingestion.
    void ReportProductPurchased(
        const std::string& productId, float price, const std::string& currency, const std::string& receipt);
};
