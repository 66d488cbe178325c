/*
 * Works out the number on notification badges that need more than a plain count of one type. Some
 * controllers filter the entries by game data, one adds up tokens, and one sums several types and
 * lets a subclass leave some out through Counts. The results are computed at the moment of the
 * call, from the notifications, tables and inventory as they then stand.
 */
#include "ui/framework/badges/counting_badges.h"

#include "app/setup.h"
#include "base/type.h"
#include "client/data/model/store/product.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/store/gem_data.h"
#include "progression/inventory_manager.h"
#include "progression/tutorial/ftue_manager.h"

namespace QEL::Events {
namespace {

// Checks the items one by one: with 2 held of an item that needs 3, the gem does not count.
bool HasIngredientsFor(const GemData& gem)
{
    return gem.RequiredItems.All(
        [](const auto& item) { return InventoryManager::Instance()->GetQuantity(item.Key) >= item.GetValue(); });
}

bool AreCompanionsLocked()
{
    // With the tutorial switched off, or no manager for it, companions count as unlocked.
    const Ref<FtueManager> tutorial = FtueManager::Instance();
    return Setup::FTEEnabled && tutorial && !tutorial->IsFTEComplete(Tables()->Constants->GetCompanionUnlockFTEID());
}

}  // namespace

REGISTER_TYPE(NotificationsCharacterAbilityController);
REGISTER_TYPE(NotificationsGemsController);
REGISTER_TYPE(NotificationsMailController);
REGISTER_TYPE(NotificationsPrismController);
REGISTER_TYPE(NotificationsGachaController);
REGISTER_TYPE(NotificationsMultiLoadoutController);
REGISTER_TYPE(NotificationsFizzChatController);

void NotificationsCharacterAbilityController::SetType(
    GameplayCommon::ClassTypes classType, Events::NotificationType notificationType)
{
    // Only stores the filter, which takes effect at the next count.
    _classType = classType;
    NotificationType = notificationType;
}

int NotificationsCharacterAbilityController::GetNotificationCount() const
{
    return CountEntries(NotificationType, [this](const std::string& id, const base::Value&) {
        // The entry's ID is the ability's primary key; an ID without an ability is not counted.
        const auto ability = Tables()->Abilities->FindByPK(id);
        return ability && ability->Class == _classType;
    });
}

int NotificationsGemsController::GetNotificationCount() const
{
    return CountEntries(Events::NotificationType::GEM_CRAFTING, [this](const std::string&, const base::Value& data) {
        // An entry whose data is not a gem is passed over.
        const Ptr<GemData> gem = data.Is<Ptr<GemData>>() ? data.As<Ptr<GemData>>() : nullptr;
        return gem && gem->Type == _type && HasIngredientsFor(*gem);
    });
}

int NotificationsGachaController::GetNotificationCount() const
{
    // Counts tokens, not entries: two products with 3 and 2 tokens give 5.
    int tokens = 0;
    for (const auto& [id, data] :
        NotificationsManager::Instance()->GetNotificationsForType(Events::NotificationType::GACHA)) {
        const Ptr<Product> product = data.Is<Ptr<Product>>() ? data.As<Ptr<Product>>() : nullptr;
        if (product && product->Tokens)
            tokens += product->Tokens->Total();
    }
    return tokens;
}

void NotificationsMultipleTypesController::Describe(base::Type<NotificationsMultipleTypesController>& type)
{
    type.Base<NotificationsListenerController>().Field(
        "NotificationTypeList", &NotificationsMultipleTypesController::NotificationTypeList);
}

int NotificationsMultipleTypesController::GetNotificationCount() const
{
    // With no types listed, the base class does the counting.
    if (NotificationTypeList.IsEmpty())
        return NotificationsListenerController::GetNotificationCount();
    int count = 0;
    for (const Events::NotificationType type : NotificationTypeList)
        count += Counts(type) ? NotificationsManager::Instance()->GetNotificationsCountForType(type) : 0;
    return count;
}

bool NotificationsMultiLoadoutController::Counts(Events::NotificationType type) const
{
    using enum Events::NotificationType;
    // Only the two companion types can be left out: with 2 COMPANIONS entries and 3 of another
    // listed type, the sum is 3 while companions are locked and 5 afterwards.
    return (type != COMPANIONS && type != COMPANIONS_UPGRADABLE) || !AreCompanionsLocked();
}

}  // namespace QEL::Events
