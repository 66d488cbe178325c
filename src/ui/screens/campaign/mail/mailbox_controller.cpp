/*
 * Lists the player's gifts and claims them through the gift service. _gifts is the one list behind
 * the cells and the empty notice: it is filled by Refresh, shortened after each claim, and shown
 * by ShowGifts. Cells get a claim action that leads back to ClaimMessage, so the busy state and
 * the list are handled here whichever cell starts the claim.
 */
#include "ui/screens/campaign/mail/mailbox_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/services/gift_service.h"
#include "client/services/user_service.h"
#include "ui/framework/effects/fx_ui_helper.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/daily_login/daily_login_controller.h"
#include "ui/screens/campaign/mail/mailbox_widget_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void MailboxController::Describe(base::Type<MailboxController>& type)
{
    type.Base<WindowController>()
        .Field("ScrollView", &MailboxController::ScrollView)
        .Field("NoMailObject", &MailboxController::NoMailObject)
        .Method("OpenDailyMessage", &MailboxController::OpenDailyMessage)
        .Method("OpenDailyLogin", &MailboxController::OpenDailyLogin);
}

void MailboxController::OnCreated()
{
    WindowController::OnCreated();
    ScrollView->SetDelegate(this);
    Refresh();
}

void MailboxController::Refresh()
{
    ClientManager::Instance()->GiftService()->GetGifts(
        BusyUntil(this, [this](Ptr<ResponseError> error, List<Ptr<Gift>> gifts) {
            // On an error the previous list stays as it is, on screen and in memory.
            if (error)
                return base::LogError("Error getting gifts");
            _gifts = std::move(gifts);
            ShowGifts();
        }));
}

void MailboxController::ShowGifts()
{
    // Reached from server replies, which can arrive after the window has closed.
    if (!IsAlive())
        return;
    NoMailObject->SetActive(_gifts.IsEmpty());
    ScrollView->SetDirty();
}

void MailboxController::OpenDailyMessage()
{
    WindowsManager::Open(CM::DAILY_MESSAGE_SCREEN, UILayer::POPUP);
}

void MailboxController::OpenDailyLogin()
{
    ClientManager::Instance()->UserService()->CheckDailyRewards(
        BusyUntil(this, [](Ptr<ResponseError> error, Ptr<User>) {
            if (!error)
                WindowsManager::Open<DailyLoginController>(CM::DAILY_REWARDS_SCREEN_TEMPLATE, UILayer::POPUP)
                    ->Init(false);
        }));
}

// The busy state is switched by hand because a claim can take two requests, and it has to last
// through both. A failure ends it here, and a success ends it in FinishClaim.
void MailboxController::ClaimMessage(const Ptr<Gift>& gift, Action onClaimed, Action onFailed)
{
    ShowBusy();
    ClientManager::Instance()->GiftService()->ClaimGift(
        gift, Keep(this, [=, this](Ptr<ResponseError> error, Ptr<ClaimGiftResponse>) {
            if (!error)
                return OnClaimed(gift, onClaimed);
            HideBusy();
            if (onFailed)
                onFailed();
        }));
}

void MailboxController::OnClaimed(const Ptr<Gift>& gift, const Action& onClaimed)
{
    FXUIHelper::PlayTopBarFlyFX(List<Ptr<IConsumable>>(gift->Items.begin(), gift->Items.end()));
    _gifts.Remove(gift);
    // With three gifts, claiming one leaves two and no request is made. Claiming the last one asks
    // the server again before the mailbox is shown as empty.
    if (!_gifts.IsEmpty())
        return FinishClaim(onClaimed);

    // The server may have held some back, or sent more meanwhile.
    ClientManager::Instance()->GiftService()->GetGifts(
        Keep(this, [this, onClaimed](Ptr<ResponseError>, List<Ptr<Gift>> gifts) {
            _gifts = std::move(gifts);
            FinishClaim(onClaimed);
        }));
}

// Common end of both success paths. The claimer's action runs before the list is redrawn, and may
// be empty.
void MailboxController::FinishClaim(const Action& onClaimed)
{
    HideBusy();
    if (onClaimed)
        onClaimed();
    ShowGifts();
}

std::string MailboxController::GetCellPath(int)
{
    return CM::MAILBOX_WIDGET_TEMPLATE;
}

void MailboxController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // Handed to the cell as a ClaimAction and tied to this window through Keep, because the cell
    // calls it later, on a claim.
    cell->GetComponent<MailboxWidgetController>()->Init(
        _gifts[index], Keep(this, [this](const Ptr<Gift>& gift, Action onClaimed, Action onFailed) {
            ClaimMessage(gift, std::move(onClaimed), std::move(onFailed));
        }));
}

}  // namespace UI
