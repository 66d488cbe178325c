/*
 * Reads the ad feature's switches, limits and cooldown tokens. Numbers and token names come from
 * the game's constant table, and the tokens themselves from the player's inventory.
 */
#include "progression/fyber_utils.h"

#include "client/client_error_manager.h"
#include "client/data/constants/data_constants.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "progression/inventory_manager.h"

namespace UI::FyberUtils {
namespace {

using namespace ConstantsManager::DataConstants;

constexpr int DefaultAttempts = 5;
constexpr int DefaultWaitSeconds = 5;

// A constant of 0 gives way to the second argument: with a fallback of 5, 0 yields 5 and 3 stays
// 3. Switches pass no fallback, so their 0 remains 0.
int Number(std::string_view key, int inPlaceOfZero = 0)
{
    const int value = Tables()->Constants->GetIntConstant(key);
    return value == 0 ? inPlaceOfZero : value;
}

Ptr<InventoryToken> Token(std::string_view key)
{
    const auto inventory = InventoryManager::Instance()->Inventory();
    // Null before the inventory exists; IsOnCooldown accepts that.
    return inventory ? inventory->GetToken(Tables()->Constants->GetStringConstant(key)) : nullptr;
}

}  // namespace

bool IsFyberEnabled()
{
    // On unless the constant is exactly 1, whereas precaching is off unless its constant is
    // exactly 1.
    return Number(FYBER_DISABLE) != 1;
}

bool IsFyberPrecachingEnabled()
{
    return Number(FYBER_ENABLE_PRECACHING) == 1;
}

bool IsOfferWallEnabled()
{
    return Number(FYBER_SHOW_VIDEO_AD_IN_STORE) == 0;
}

Ptr<InventoryToken> GetFyberPrismShopResetToken()
{
    return Token(FYBER_PRISM_REFRESH_TOKEN);
}

Ptr<InventoryToken> GetFyberEmeraldProductToken()
{
    return Token(FYBER_STORE_EMERALDS_TOKEN);
}

Ptr<InventoryToken> GetFyberPVPChestTimerToken()
{
    return Token(FYBER_PVP_CHEST_TIMER_TOKEN);
}

bool IsOnCooldown(const Ptr<InventoryToken>& token)
{
    // No token means no cooldown, and a token that expires at the current server time is already
    // over.
    return token && token->ExpiresAt > CurrentPlayer::ServerTime();
}

int GetFyberPVPChestTimerDecreaseTime()
{
    return Number(FYBER_PVP_CHEST_TIMER_DECREASE_HOURS);
}

int MaxServerAttempts()
{
    return Number(FYBER_MAX_ATTEMPTS, DefaultAttempts);
}

int WaitSeconds()
{
    return Number(FYBER_WAIT_RETRIES, DefaultWaitSeconds);
}

void ShowFyberTransactionError()
{
    ClientErrorManager::ShowErrorMessage("ID_ERROR_PROCESSING_FYBER_REQUEST");
}

}  // namespace UI::FyberUtils
