#pragma once

#include "client/response_error.h"

namespace UI::StoreUtilities {

/// Tells the player that a purchase has failed. A purchase that may still come about (the server has kept its receipt,
/// or carried it out without answering, or the device's store has not answered) is not called a failure: the player is
/// told what becomes of it, unless the connection has said so already.
void ShowPurchaseError(const Ptr<QEL::Client::ResponseError>& error = nullptr);

}  // namespace UI::StoreUtilities
