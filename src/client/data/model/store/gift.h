#pragma once

#include "base/describe.h"
#include "client/data/i_consumable.h"

namespace QEL::Client::Model {

/// A reward attached to a letter. It looks like the row of its key.
class GiftItem : public base::Object, public IConsumable {
public:
    static void Describe(base::Type<GiftItem>& type);

    std::string GetID() const override { return Key; }
    Consumables::Types ConsumableType() const override { return Row()->ConsumableType(); }
    std::string GetIcon() const override { return Row()->GetIcon(); }
    int GetQuantity() const override { return Quantity; }
    std::string GetLocalizedName() const override { return Row()->GetLocalizedName(); }
    std::string GetLocalizedDescription() const override { return Row()->GetLocalizedDescription(); }
    int GetSellValue() const override { return Row()->GetSellValue(); }

    std::string Key;
    int Quantity = 0;

private:
    Ptr<IConsumable> Row() const;
};

/// The ranks that earned the reward of a season or an event.
struct GiftMessagePayload {
    static void Describe(base::Type<GiftMessagePayload>& type);

    int UserRank = 0;
    int GuildRank = 0;
    int PvpSeason = 0;
};

/// A letter in the mailbox.
struct Gift {
    static void Describe(base::Type<Gift>& type);

    /// The full date and time, in the device's zone.
    std::string FormattedTimestamp() const;
    bool IsRodevovErezGift() const { return Type == "rainbow_road"; }
    bool IsPvpSeasonGift() const { return Type == "pvp_seasons"; }

    std::string ID;
    std::string UID;
    std::string Subject;
    std::string From;
    std::string Message;
    List<Ptr<GiftItem>> Items;
    int64_t TimeStamp = 0;
    std::string Type;
    Ptr<GiftMessagePayload> Payload;
};

/// The answer that lists the letters.
struct GetGiftsResponse {
    static void Describe(base::Type<GetGiftsResponse>& type);

    List<Ptr<Gift>> Gifts;
};

/// The answer that names the letters whose rewards were taken.
struct ClaimGiftResponse {
    static void Describe(base::Type<ClaimGiftResponse>& type);

    List<std::string> giftsClaimed;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::ClaimGiftResponse;
using QEL::Client::Model::GetGiftsResponse;
using QEL::Client::Model::Gift;
using QEL::Client::Model::GiftItem;
using QEL::Client::Model::GiftMessagePayload;
