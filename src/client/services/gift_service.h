#pragma once

#include "client/data/model/store/gift.h"
#include "client/response_error.h"

namespace QEL::Client::Service {

/// The mailbox. Both calls keep its badges in step.
class GiftService {
public:
    void GetGifts(Completion<List<Ptr<Gift>>> done);
    /// The gift's items are in the caches by the time it calls back.
    void ClaimGift(const Ptr<Gift>& gift, Completion<Ptr<ClaimGiftResponse>> done);
};

}  // namespace QEL::Client::Service
