#include "progression/purchase_error.h"

#include "base/format.h"
#include "client/data/localization/localize.h"
#include "client/kept_results.h"
#include "client/services/product_service.h"
#include "ui/framework/windows/alert.h"

namespace UI::StoreUtilities {
namespace {

bool MayStillComeAbout(const std::string& message)
{
    return message == QEL::Client::KeptResults::KeptPurchaseMessage
        || message == QEL::Client::Service::ProductService::UnconfirmedMessage
        || message == PurchaseMessages::StoreUnanswered || message == PurchaseMessages::AlreadyOwned;
}

/// Words that tell how long until the store gives the charge back.
void TellWithValue(std::string_view titleId, const QEL::Client::ResponseError& error)
{
    Alert::Show({.Title = Localize(titleId),
        .Message = Format(Localize(error.message), error.messageValue),
        .MessageKey = error.message,
        .UILayer = UILayer::POPUP});
}

}  // namespace

void ShowPurchaseError(const Ptr<QEL::Client::ResponseError>& error)
{
    // Not an error at all, and told by the connection unless it was silent.
    if (error && error->message == QEL::Client::Service::ProductService::ArrivedMessage) {
        if (error->silent)
            Alert::Tell("ID_PURCHASE_ARRIVED_TITLE", error->message);
        return;
    }
    // Not "please try again": the device's store still holds the charge, and takes no second until it gives it back.
    if (error && (error->message == PurchaseMessages::Refused || error->message == PurchaseMessages::RefundPending))
        return TellWithValue("ID_9_5_3_3_PURCHASE_ERROR_TITLE", *error);
    // Nor is there anything to give back: the store took the charge when the balance showed the grant.
    if (error && error->message == PurchaseMessages::RefusedAfterCharge)
        return Alert::Tell("ID_9_5_3_3_PURCHASE_ERROR_TITLE", error->message);
    if (!error || !MayStillComeAbout(error->message))
        return Alert::Tell("ID_9_5_3_3_PURCHASE_ERROR_TITLE", "ID_9_5_3_3_PURCHASE_ERROR_BODY");
    // "Please try again" would charge the player twice.
    if (error->silent)
        Alert::Tell("ID_9_5_3_3_PURCHASE_UNSETTLED_TITLE", error->message);
}

std::string PurchaseNotMadeWords(const std::string& productName)
{
    return Format(Localize(PurchaseMessages::NotMade), Localize(productName));
}

}  // namespace UI::StoreUtilities
