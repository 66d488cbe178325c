#pragma once

#include "client/data/model/store/inventory.h"

/// What the game data says about advertising.
namespace UI::FyberUtils {

bool IsFyberEnabled();
bool IsFyberPrecachingEnabled();
/// The store's emeralds come from the offer wall and not from a video.
bool IsOfferWallEnabled();

/// The cool-downs of the three rewards; empty until the player has had that reward.
Ptr<InventoryToken> GetFyberPrismShopResetToken();
Ptr<InventoryToken> GetFyberEmeraldProductToken();
Ptr<InventoryToken> GetFyberPVPChestTimerToken();
bool IsOnCooldown(const Ptr<InventoryToken>& token);

/// The hours that a video takes off an arena chest's timer.
int GetFyberPVPChestTimerDecreaseTime();
/// How often, and how far apart, the client asks again whether a reward has arrived.
int MaxServerAttempts();
int WaitSeconds();

void ShowFyberTransactionError();
inline void FyberDebug(std::string_view /*message*/) {}

}  // namespace UI::FyberUtils

namespace FyberUtils = UI::FyberUtils;
