/*
 * Fills one row of the mailbox from a gift and, on a tap, opens the window that suits the gift's
 * kind. Init keeps the gift and the claim action, and OnOpenMessage hands both to one of three
 * openers, so Init has to run before a tap. The openers pass the claim on to a window, except when
 * a gift of results lacks what its window needs: then they claim at once and show nothing.
 */
#include "ui/screens/campaign/mail/mailbox_widget_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/badges/notifications_manager.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/event/rodevov_erez_leaderboard_results_controller.h"
#include "ui/screens/campaign/mail/letter_controller.h"
#include "ui/screens/social/leagues/pvp_season_results_controller.h"

namespace UI {

namespace {

namespace CM = ConstantsManager::CM;
using EventResults = RodevovErezLeaderboardResultsController;

// Zero and negative numbers count as absent: 12 gives "12", while 0 gives the text in none.
std::string NumberOr(int number, const char* none)
{
    return number > 0 ? std::to_string(number) : none;
}

void Address(Gift& gift)
{
    // The texts go into the gift itself, so whoever shares the pointer sees them too. Other kinds
    // of gift keep their own.
    if (gift.IsRodevovErezGift()) {
        gift.Subject = Localize("ID_23_9_EVENTCOMPLETE_HEADER");
        gift.From = Localize("ID_9_PRISMKEEPER_NAME");
    } else if (gift.IsPvpSeasonGift()) {
        // A gift without a payload counts as season 0, which selects the title that has no number.
        const int season = gift.Payload ? gift.Payload->PvpSeason : 0;
        gift.Subject = season > 0 ? Format(Localize("ID_17_9_2_HEADER"), season) : Localize("ID_3_1_QUEST_COMPLETE");
        gift.From = Localize("ID_CHARACTER_JINJUR");
    }
}

Ref<EventResults> OpenResults()
{
    return WindowsManager::Open<EventResults>(CM::RAINBOW_ROAD_LEADERBOARD_RESULTS_TEMPLATE, UILayer::POPUP);
}

void ShowResultsToClaim(const EventResults::Config& results, const Ptr<Gift>& gift, const ClaimAction& claim)
{
    const Ref<EventResults> window = OpenResults();
    // The claim may finish after the window has gone, so the reference is tested first.
    const auto close = [window] {
        if (window)
            window->Close();
    };
    // The window stays open until the claim calls close. A callback that arrives while the window
    // is already closing claims nothing.
    window->Init(results, [=] {
        if (!window->IsClosing())
            claim(gift, close, {});
    });
}

/// The first item is the player's own prize, and a second is the guild's.
void OpenEventGift(const Ptr<Gift>& gift, const ClaimAction& claim)
{
    // With no items, or with three or more, there is no results window to fill, so the gift is
    // claimed directly.
    const int prizes = gift->Items.Count();
    if (prizes != 1 && prizes != 2)
        return claim(gift, {}, {});

    // A default payload stands in for a missing one, so the ranks below can be read without a null
    // check.
    const GiftMessagePayload ranks = gift->Payload ? *gift->Payload : GiftMessagePayload();
    const EventResults::Config solo{.SoloRank = NumberOr(ranks.UserRank, "--"), .Rewards = gift->Items[0]->Quantity};
    if (prizes == 1)
        return ShowResultsToClaim(solo, gift, claim);

    const EventResults::Config guild{.GuildRank = NumberOr(ranks.GuildRank, "--"),
        .GuildIcon = CurrentPlayer::Stat()->GuildIcon,
        .Rewards = gift->Items[1]->Quantity};
    // Two prizes show two windows in turn. The first only closes, and once closed it opens the
    // guild's, which makes the one claim for the whole gift. The lambdas copy what they need,
    // because they run after this function has returned.
    const Ref<EventResults> window = OpenResults();
    window->Init(solo, [=] { window->Close([=] { ShowResultsToClaim(guild, gift, claim); }); });
}

void OpenSeasonGift(const Ptr<Gift>& gift, const ClaimAction& claim)
{
    if (gift->Items.IsEmpty() || !gift->Payload)
        return claim(gift, {}, {});
    const auto letter
        = WindowsManager::Open<PVPSeasonResultsController>(CM::PVP_SEASON_RESULTS_TEMPLATE, UILayer::POPUP);
    const GiftMessagePayload& ranks = *gift->Payload;
    // Absent numbers become empty text here, not the dashes of the event results.
    letter->SetConfig({.Season = NumberOr(ranks.PvpSeason, ""),
        .SoloRank = NumberOr(ranks.UserRank, ""),
        .GuildRank = NumberOr(ranks.GuildRank, "")});
    letter->Init(gift, claim);
}

void OpenLetter(const Ptr<Gift>& gift, const ClaimAction& claim)
{
    // Init is virtual, so a template that carries a RewardLetterController fills its list of items
    // through this same call.
    const auto path = gift->Items.IsEmpty() ? CM::MAILBOX_MESSAGE_TEMPLATE : CM::MAILBOX_MESSAGE_GIFT_TEMPLATE;
    WindowsManager::Open<LetterController>(path, UILayer::POPUP)->Init(gift, claim);
}

}  // namespace

void MailboxWidgetController::Describe(base::Type<MailboxWidgetController>& type)
{
    using Self = MailboxWidgetController;
    type.Base<ScrollViewCell>()
        .Field("SubjectLabel", &Self::SubjectLabel)
        .Field("DateLabel", &Self::DateLabel)
        .Field("FromLabel", &Self::FromLabel)
        .Field("MailIcon", &Self::MailIcon)
        .Field("NewBadge", &Self::NewBadge)
        .Method("OnOpenMessage", &Self::OnOpenMessage);
}

void MailboxWidgetController::Init(const Ptr<Gift>& gift, ClaimAction claimAction)
{
    _gift = gift;
    _claimAction = std::move(claimAction);
    // Has to come before the labels are set, because they read the subject and the sender that it
    // writes.
    Address(*gift);
    SubjectLabel->SetText(gift->Subject);
    FromLabel->SetText(Localize("ID_10_MAIL_FROM") + " " + gift->From);
    DateLabel->SetText(gift->FormattedTimestamp());
    MailIcon->SetSprite(UIManager::LoadSprite(gift->Items.IsEmpty() ? CM::ICON_MAILBOX_LETTER : CM::ICON_MAILBOX_GIFT));

    // The badge changes only if a bool is stored for this gift. Otherwise it keeps the state it
    // had.
    const base::Value isNew = NotificationsManager::Instance()->GetNotificationForID(NotificationType::MAIL, gift->UID);
    if (isNew.Is<bool>())
        NewBadge->SetActive(isNew.As<bool>());
}

void MailboxWidgetController::OnOpenMessage()
{
    if (_gift->IsRodevovErezGift())
        OpenEventGift(_gift, _claimAction);
    else if (_gift->IsPvpSeasonGift())
        OpenSeasonGift(_gift, _claimAction);
    else
        OpenLetter(_gift, _claimAction);

    // Only a badge that is showing leads to a write, so opening a letter again stores nothing.
    if (NewBadge->IsActiveSelf()) {
        NewBadge->SetActive(false);
        NotificationsManager::Instance()->StoreNewNotification(NotificationType::MAIL, _gift->UID, false);
    }
}

}  // namespace UI
