/*
 * Shows a friendly battle challenge in the guild chat and lets another member accept it. Refresh
 * is the one place that redraws: it clears the status and button, then branches on whose challenge
 * it is and on the status counter. While a challenge is open, a routine watches its deadline and
 * calls Refresh when the wait ends. Accepting goes from the hero picker to the guild service and,
 * if a match comes back, on to the battle.
 */
#include "ui/screens/social/guilds/chat/chat_cell_battle_controller.h"

#include "base/keep.h"
#include "base/log.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/current_player.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/guild_service.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/ui/text.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/hub/heroes/select_character_popup_controller.h"
#include "ui/screens/social/guilds/guild_main_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;
namespace Events = GameEventsConstants;

REGISTER_TYPE(ChatCellBattleController);

void ChatCellBattleController::Describe(base::Type<ChatCellBattleController>& type)
{
    type.Base<ChatCellBaseController>()
        .Field("TrophyCount", &ChatCellBattleController::TrophyCount)
        .Field("BattleButton", &ChatCellBattleController::BattleButton)
        .Field("StatusText", &ChatCellBattleController::StatusText)
        .Method("AcceptBattle", &ChatCellBattleController::AcceptBattle);
}

int64_t ChatCellBattleController::Deadline(const ChatMessage& message)
{
    // The message's time is in milliseconds and the timeout in seconds. A Timestamp of 90500 with
    // a timeout of 300 gives 90 + 300 = 390; the integer division drops the half second.
    return message.Timestamp / 1000 + Tables()->Constants->GetPVPFriendlyBattleTimeout();
}

bool ChatCellBattleController::HasExpired(const ChatMessage& message, double now)
{
    // The same boundary for the bubble and for its wait, or at the deadline each would start the other again at once.
    return now >= static_cast<double>(Deadline(message));
}

void ChatCellBattleController::OnEnabled()
{
    GameEventsManager::Instance()->RegisterListener(
        Events::ON_GUILD_FRIENDLY_BATTLE_MESSAGE, this, &ChatCellBattleController::Refresh);
}

void ChatCellBattleController::OnDisabled()
{
    GameEventsManager::Instance()->UnregisterListener(
        Events::ON_GUILD_FRIENDLY_BATTLE_MESSAGE, this, &ChatCellBattleController::Refresh);
}

void ChatCellBattleController::Init(const Ptr<ChatMessage>& message)
{
    ChatCellBaseController::Init(message);
    // The base must run first, because it stores the message that Refresh reads.
    Refresh();
}

void ChatCellBattleController::Refresh()
{
    // The event can arrive while the cell is enabled but has not been given a message yet.
    if (!_message)
        return;
    if (_message->Payload)
        TrophyCount->SetText(std::to_string(_message->Payload->UserTrophies));
    StatusText->SetText("");
    // The branches below set just what they need, so a button or text from an earlier state has to
    // be cleared first.
    BattleButton->SetActive(false);
    const bool expired = HasExpired(*_message, CurrentPlayer::ServerTime());
    if (IsOwnMessage())
        ShowOwnChallenge(expired);
    else
        ShowOthersChallenge(expired);
}

void ChatCellBattleController::ShowOwnChallenge(bool expired)
{
    // Expiry matters while the counter is 0; a challenge that was accepted or withdrawn keeps that
    // status after its deadline. A counter that no branch names leaves the text blank.
    const int counter = _message->StatusCounter;
    // The player withdraws a challenge from the feed, never from here.
    if (counter == ChatMessage::Accepted && _message->Payload)
        ShowAccepted();
    else if (counter == ChatMessage::Withdrawn)
        StatusText->SetText(Localize("ID_20_GUILDS_FRIENDLYBATTLE_CANCELLED"));
    else if (counter == 0 && expired)
        StatusText->SetText(Localize("ID_20_GUILDS_FRIENDLYBATTLE_EXPIRED"));
    else if (counter == 0) {
        StatusText->SetText(Localize("ID_20_GUILDS_FRIENDLYBATTLE_WAITINGFOROPPONENT"));
        WatchDeadline();
    }
}

void ChatCellBattleController::ShowOthersChallenge(bool expired)
{
    const int counter = _message->StatusCounter;
    // A named opponent counts as acceptance even while the counter is still 0, so a challenge
    // already taken does not offer its button again.
    const bool taken = _message->Payload && !_message->Payload->TargetId.empty();
    if (counter == ChatMessage::Withdrawn) {
        StatusText->SetText(Localize("ID_20_GUILDS_FRIENDLYBATTLE_CANCELLED"));
    } else if (counter == ChatMessage::Accepted || (counter == 0 && taken)) {
        ShowAccepted();
    } else if (counter == 0 && expired) {
        StatusText->SetText(Localize("ID_20_GUILDS_FRIENDLYBATTLE_EXPIRED"));
    } else if (counter == 0) {
        WatchDeadline();
        // The button stays until a Refresh hides it, which the watch started above brings about at
        // the deadline.
        BattleButton->SetActive(true);
    } else {
        base::LogError("Unknown status counter for message: {}", counter);
    }
}

void ChatCellBattleController::ShowAccepted()
{
    std::string text = Localize("ID_20_GUILDS_FRIENDLYBATTLE_ACCEPTED");
    if (_message->Payload)
        text += " " + _message->Payload->TargetId;
    // The opponent's name is theirs to choose.
    StatusText->SetLiteral(true);
    StatusText->SetText(text);
}

void ChatCellBattleController::WatchDeadline()
{
    // Each Refresh of an open challenge comes through here. Stopping the former routine keeps
    // repeated events from piling up several watches on one cell.
    _expiryCheck.Stop();
    _expiryCheck = StartRoutine(CheckExpiry());
}

Routine ChatCellBattleController::CheckExpiry()
{
    // Looks once a second, so the bubble may change up to about a second after the deadline. An
    // answer to the challenge ends the wait too, and the Refresh below then draws the new status.
    while (_message && _message->StatusCounter == 0 && !HasExpired(*_message, CurrentPlayer::ServerTime()))
        co_await Seconds(1);
    Refresh();
}

void ChatCellBattleController::AcceptBattle()
{
    const auto picker
        = WindowsManager::Open<SelectCharacterPopupController>(CM::SELECT_CHARACTER_POPUP_TEMPLATE, UILayer::POPUP);
    if (!picker || !_message)
        return;
    // The raw millisecond Timestamp serves as the message's id. It is copied, and the callbacks
    // below capture no `this`, so they still work if the cell is destroyed while the picker or the
    // request is open.
    const int64_t messageId = _message->Timestamp;
    picker->Init([messageId](Ptr<Character> hero) {
        // Without a hero nothing is sent, and the busy sign is not raised.
        if (!hero)
            return;
        ShowBusy();
        const std::string heroId = hero->ID;
        ClientManager::Instance()->GuildService()->FriendlyAccept(
            heroId, messageId, [heroId](Ptr<MatchFoundResponse> match, Ptr<ResponseError> error) {
                // Lifted before the result is looked at, so a failed request or an empty match
                // does not leave the busy sign up.
                HideBusy();
                if (error || !match)
                    return;
                GuildMainController::StartFriendlyBattle(heroId, match);
            });
    });
}

}  // namespace UI
