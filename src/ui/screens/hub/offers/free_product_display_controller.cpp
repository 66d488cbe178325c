/*
 * Turns a box type into a product id, fetches that product and shows either a countdown or the
 * claim group, depending on when its tokens expire. RefreshDisplay reads _product unguarded, so it
 * is run only once Init has found the product. When the timer ends, OnExpire clears the expiry and
 * the same refresh switches the groups over. A claim leaves the product's ID on the main mode's
 * data and then broadcasts the event that opens the gacha.
 */
#include "ui/screens/hub/offers/free_product_display_controller.h"

#include "app/modes/game_mode_manager.h"
#include "app/modes/main_mode_config.h"
#include "base/log.h"
#include "base/type.h"
#include "client/data/constants/data_constants.h"
#include "client/data/tables/constant_data.h"
#include "core/game_events_manager.h"
#include "progression/products_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {
namespace {

using Box = FreeProductDisplayController::Type;

// An empty value in the table counts as unset, and the built-in id takes its place.
std::string ConstantOr(std::string_view key, std::string fallback)
{
    const std::string value = Tables()->Constants->GetStringConstant(key);
    return value.empty() ? fallback : value;
}

std::optional<std::string> ProductIdOf(Box box)
{
    using namespace ConstantsManager::DataConstants;
    switch (box) {
    case Box::GACHA_BRONZE:
        return ConstantOr(MOTD_BRONZE_PRODUCT, "bronze_box_1");
    case Box::GACHA_SILVER:
        return ConstantOr(MOTD_SILVER_PRODUCT, "silver_box_1");
    }
    return std::nullopt;
}

}  // namespace

void FreeProductDisplayController::Describe(base::Type<FreeProductDisplayController>& type)
{
    type.Base<Component>()
        .Field("CooldownGroup", &FreeProductDisplayController::CooldownGroup)
        .Field("ClaimGroup", &FreeProductDisplayController::ClaimGroup)
        .Field("TimerController", &FreeProductDisplayController::TimerController)
        .Method("OnClickClaim", &FreeProductDisplayController::OnClickClaim);
}

void FreeProductDisplayController::Init(Type type)
{
    const std::optional<std::string> id = ProductIdOf(type);
    if (!id)
        return base::LogError("Unhandled product type: {}", static_cast<int>(type));
    _product = ProductsManager::Instance()->GetSplitProductById(*id);
    // After a failed lookup the groups stay as they were, and OnClickClaim does nothing because
    // _product is null.
    if (!_product)
        return base::LogError("Null product for id: {}", *id);
    RefreshDisplay();
}

void FreeProductDisplayController::RefreshDisplay()
{
    // A product without tokens gives 0 and can be claimed at once.
    const int64_t freeAt = _product->Tokens ? _product->Tokens->ExpiresAt : 0;
    CooldownGroup->SetActive(freeAt > 0);
    ClaimGroup->SetActive(freeAt <= 0);
    if (freeAt > 0)
        TimerController->Init(static_cast<double>(freeAt), {this, &FreeProductDisplayController::OnExpire}, false);
}

void FreeProductDisplayController::OnExpire()
{
    // Tokens exists here, because the timer is started only for a positive expiry read from it.
    // With 0 the refresh takes the claim branch and starts no new timer.
    _product->Tokens->ExpiresAt = 0;
    RefreshDisplay();
}

void FreeProductDisplayController::OnClickClaim()
{
    if (!_product)
        return;
    // Stored before the broadcast, so that whatever answers the event can already read it.
    if (const auto hub = GameModeManager::Instance()->CurrentModeData.As<MainModeConfig>())
        hub->FreeCoin = _product->ID;
    WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::EVENT_OPEN_GACHA);
}

}  // namespace UI
