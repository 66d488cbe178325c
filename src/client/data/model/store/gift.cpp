/*
 * Reads the mailbox answers and resolves what a letter shows. A GiftItem carries just a key and a
 * quantity; its name, icon, type and sell value come from the row that the key finds. A letter's
 * time stays in UTC until it is formatted.
 */
#include "client/data/model/store/gift.h"

#include "base/type.h"
#include "client/client_manager.h"
#include "client/culture_info.h"
#include "client/data/consumables.h"

namespace QEL::Client::Model {

void GiftItem::Describe(base::Type<GiftItem>& type)
{
    type.Field("k", &GiftItem::Key).Field("v", &GiftItem::Quantity);
}

Ptr<IConsumable> GiftItem::Row() const
{
    // Nothing is cached, so each forwarded getter does its own lookup. Those getters use the
    // result without a test, so Key must name an item that has a row.
    return Consumables::FindItemByKey(Key);
}

void GiftMessagePayload::Describe(base::Type<GiftMessagePayload>& type)
{
    type.Field("user_rank", &GiftMessagePayload::UserRank)
        .Field("guild_rank", &GiftMessagePayload::GuildRank)
        .Field("season", &GiftMessagePayload::PvpSeason);
}

void Gift::Describe(base::Type<Gift>& type)
{
    type.Field("_id", &Gift::ID)
        .Field("_uid", &Gift::UID)
        .Field("subject", &Gift::Subject)
        .Field("from", &Gift::From)
        .Field("message", &Gift::Message)
        .Field("orig_items", &Gift::Items)
        .Field("timestamp", &Gift::TimeStamp)
        .Field("type", &Gift::Type)
        .Field("payload", &Gift::Payload);
}

std::string Gift::FormattedTimestamp() const
{
    // The shift to local time must precede the formatting, which then takes its language and
    // layout from the current culture.
    const base::DateTime sent = ClientManager::GetLocalTimeByUTCTimestamp(static_cast<double>(TimeStamp));
    return ClientManager::CurrentCulture()->Format(sent, "F");
}

void GetGiftsResponse::Describe(base::Type<GetGiftsResponse>& type)
{
    type.Field("gifts", &GetGiftsResponse::Gifts);
}

void ClaimGiftResponse::Describe(base::Type<ClaimGiftResponse>& type)
{
    // The wire name is singular, but the value is a list.
    type.Field("gift_uid", &ClaimGiftResponse::giftsClaimed);
}

}  // namespace QEL::Client::Model
