/*
 * Turns calls on the player's inventory into server requests and hands the answers to the caller's
 * completion. The request records are private to the source, while the potion answer is declared
 * in the header. No inventory is stored here.
 */
#include "client/services/user_inventory_service.h"

#include "base/type.h"
#include "client/services/service.h"

namespace QEL::Client::Service {
namespace {

struct SellItemRequest {
    static void Describe(base::Type<SellItemRequest>& type)
    {
        // The strings are the names in the request body; members can be renamed freely, the
        // strings only together with the server.
        type.Field("item_id", &SellItemRequest::ItemId).Field("qty", &SellItemRequest::Quantity);
    }

    std::string ItemId;
    int Quantity = 0;
};

struct CraftGemRequest {
    static void Describe(base::Type<CraftGemRequest>& type)
    {
        type.Field("gem_id", &CraftGemRequest::GemId).Field("qty", &CraftGemRequest::Quantity);
    }

    std::string GemId;
    int Quantity = 0;
};

struct UsePotionRequest {
    static void Describe(base::Type<UsePotionRequest>& type)
    {
        // A potion that needs no target has an empty TargetId, which is left out of the body.
        type.Field("potion_id", &UsePotionRequest::PotionId)
            .Field("target_id", &UsePotionRequest::TargetId)
            .OmitEmpty();
    }

    std::string PotionId;
    std::string TargetId;
};

}  // namespace

// Here the inventory is a member of the result, whereas selling and crafting get it as the result
// itself.
void UsePotionResponse::Describe(base::Type<UsePotionResponse>& type)
{
    type.Field("inventory", &UsePotionResponse::Inventory);
}

void UserInventoryService::GetInventory(Completion<Ptr<Inventory>> done)
{
    At("/inventory")->Get(done);
}

// Id and quantity go out as given, so the answer decides whether the sale took place.
void UserInventoryService::SellItem(const std::string& itemId, int quantity, Completion<Ptr<Inventory>> done)
{
    At("/inventory/sell")->Body(SellItemRequest{itemId, quantity})->Post(done);
}

void UserInventoryService::CraftGem(const std::string& gemId, int quantity, Completion<Ptr<Inventory>> done)
{
    At("/inventory/gem/craft")->Body(CraftGemRequest{gemId, quantity})->Post(done);
}

void UserInventoryService::UsePotion(
    const std::string& potionId, const std::string& targetId, Completion<Ptr<UsePotionResponse>> done)
{
    At("/inventory/potion/use")->Body(UsePotionRequest{potionId, targetId})->Post(done);
}

}  // namespace QEL::Client::Service
