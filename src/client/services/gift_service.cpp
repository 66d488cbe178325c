/*
 * Fetches and claims gifts, and mirrors them as MAIL notifications that carry the gift's UID as
 * their id, so that a claim can remove exactly the badge that a fetch stored.
 */
#include "client/services/gift_service.h"

#include "client/data/consumables.h"
#include "client/services/service.h"
#include "ui/framework/badges/notifications_manager.h"

namespace QEL::Client::Service {
namespace {

using Gifts = List<Ptr<Gift>>;

void UpdateMailBadges(const Gifts& gifts)
{
    const auto badges = NotificationsManager::Instance();
    if (gifts.IsEmpty())
        badges->RemoveAllNotifications(NotificationType::MAIL);
    for (const auto& gift : gifts) {
        // Fetching again must not add a second badge: if gifts 1 and 2 arrive and 1 has a badge,
        // only 2 gets one.
        if (badges->GetNotificationsCountForID(NotificationType::MAIL, gift->UID) == 0)
            badges->StoreNewNotification(NotificationType::MAIL, gift->UID, true);
    }
}

void Unwrap(const Ptr<Gift>& gift)
{
    Consumables::UpdateClientWithDrops(List<Ptr<IConsumable>>(gift->Items.begin(), gift->Items.end()), "gift_claim");
    NotificationsManager::Instance()->RemoveNotification(NotificationType::MAIL, gift->UID);
}

}  // namespace

void GiftService::GetGifts(Completion<Gifts> done)
{
    At("/gifts")->Get<std::optional<Gifts>>([done](Ptr<ResponseError> error, std::optional<Gifts> gifts) {
        // No list, as opposed to an empty one, leaves the badges alone. The caller gets an empty
        // list in both cases.
        if (gifts)
            UpdateMailBadges(*gifts);
        Complete(done, error, gifts.value_or(Gifts()));
    });
}

void GiftService::ClaimGift(const Ptr<Gift>& gift, Completion<Ptr<ClaimGiftResponse>> done)
{
    At("/gifts/claim")->Body({{"gift_uid", gift->UID}})->Post(After([gift] { Unwrap(gift); }, done));
}

}  // namespace QEL::Client::Service
