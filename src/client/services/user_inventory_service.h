#pragma once

#include "client/data/model/store/inventory.h"
#include "client/response_error.h"

namespace QEL::Client::Service {

struct UsePotionResponse {
    static void Describe(base::Type<UsePotionResponse>& type);

    Ptr<Model::Inventory> Inventory;
};

/// Reads the inventory, and sells, crafts and uses what is in it. `InventoryManager` applies the results.
class UserInventoryService {
public:
    void GetInventory(Completion<Ptr<Inventory>> done);
    void SellItem(const std::string& itemId, int quantity, Completion<Ptr<Inventory>> done);
    void CraftGem(const std::string& gemId, int quantity, Completion<Ptr<Inventory>> done);
    /// The target is a hero's id, or empty for a potion that needs none.
    void UsePotion(const std::string& potionId, const std::string& targetId, Completion<Ptr<UsePotionResponse>> done);
};

}  // namespace QEL::Client::Service
