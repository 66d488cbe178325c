/*
 * Shows a guild message that asks for copies of a card and lets another member give one. Init
 * binds the message, and Refresh derives the look from it: the progress, the card, the player's
 * own count and whether the button gets disabled. A click sends the donation; the answer is copied
 * into the bound message before ON_CARD_DONATED goes out, so enabled cells redraw from current
 * data. Last comes either the level-up popup or the reward callouts.
 */
#include "ui/screens/social/guilds/chat/chat_cell_donate_controller.h"

#include "base/format.h"
#include "base/keep.h"
#include "base/numbers.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/heroes/ability.h"
#include "client/data/model/heroes/companion.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/battle/companion_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/social/donation_rewards_data.h"
#include "client/services/guild_service.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "ui/battle/rewards/card_cell_widget.h"
#include "ui/battle/rewards/level_up_popup_controller.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/widgets/text/text_callout_widget_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;
namespace Events = GameEventsConstants;

namespace {

/// A card that the player does not own, as it would be at its first level.
Ptr<ICard> UnownedCard(const std::string& id)
{
    // Companions are searched first, so an id found in both tables would give a companion. An id
    // found in neither gives null, which callers must handle: Refresh hides the card, and
    // OnDonated falls back to rarity 0.
    const auto tables = Tables();
    if (const auto companion = tables->Companions->FindByPK(id))
        return Companion::ValueOf(companion, 1);
    if (const auto ability = tables->Abilities->FindByPK(id))
        return Ability::ValueOf(ability, 1);
    return nullptr;
}

}  // namespace

REGISTER_TYPE(ChatCellDonateController);

void ChatCellDonateController::Describe(base::Type<ChatCellDonateController>& type)
{
    type.Base<ChatCellBaseController>()
        .Field("InventoryCount", &ChatCellDonateController::InventoryCount)
        .Field("DonateButton", &ChatCellDonateController::DonateButton)
        .Field("DonateProgressBar", &ChatCellDonateController::DonateProgressBar)
        .Field("CardWidgetController", &ChatCellDonateController::CardWidgetController)
        .Method("OnClickDonate", &ChatCellDonateController::OnClickDonate);
}

void ChatCellDonateController::OnEnabled()
{
    GameEventsManager::Instance()->RegisterListener(Events::ON_CARD_DONATED, this, &ChatCellDonateController::Refresh);
}

void ChatCellDonateController::OnDisabled()
{
    GameEventsManager::Instance()->UnregisterListener(
        Events::ON_CARD_DONATED, this, &ChatCellDonateController::Refresh);
}

void ChatCellDonateController::Init(const Ptr<ChatMessage>& message)
{
    ChatCellBaseController::Init(message);
    // Refresh works from _message and not from the parameter, so the base Init has to come first.
    Refresh();
}

void ChatCellDonateController::Refresh()
{
    // The donation event can reach an enabled cell that has no message bound yet.
    if (!_message)
        return;
    const Ptr<ChatMessagePayload> payload = _message->Payload;
    const int count = _message->StatusCounter;
    // A count of 3 with a maximum of 8 fills the bar to 0.375 and reads "3/8". A maximum of 0
    // skips the division and leaves the bar empty.
    const int most = payload ? payload->DonationMax : 0;
    // Without a payload there is no card to show, and nothing to give.
    DonateProgressBar->Set(
        payload ? base::Clamp01(most > 0 ? static_cast<float>(count) / static_cast<float>(most) : 0.f) : 0.f,
        payload ? std::to_string(count) + "/" + std::to_string(most) : "");
    // This also brings the card back after an earlier Refresh hid it for an unknown id.
    CardWidgetController->Object()->SetActive(payload != nullptr);

    bool possible = false;
    if (!payload) {
        InventoryCount->SetText("");
    } else if (const Ptr<ICard> owned = payload->GetDonationItemCard()) {
        CardWidgetController->Init(owned);
        InventoryCount->SetText(std::to_string(owned->Accumulated()));
        // Giving needs both room in the request and a copy to give: at 3 of 8 with 2 copies it is
        // possible, at 8 of 8 or with 0 copies it is not.
        possible = count < most && owned->Accumulated() > 0;
    } else {
        // Without an owned card, one is built from the tables at level 1 just to have something to
        // draw.
        if (const Ptr<ICard> card = UnownedCard(payload->ItemId))
            CardWidgetController->Init(card);
        else
            CardWidgetController->Object()->SetActive(false);
        InventoryCount->SetText("0");
    }
    if (payload)
        CardWidgetController->ToggleLabel(false);
    // This state is more than a look: OnClickDonate reads it back and ignores the click when it is
    // DISABLED.
    if (!possible || IsOwnMessage())
        DonateButton->SetState(ButtonState::DISABLED);
}

void ChatCellDonateController::OnClickDonate()
{
    if (!_message || IsOwnMessage() || DonateButton->State() == ButtonState::DISABLED)
        return;
    ShowBusy();
    // The level has to be read before the request goes out, because OnDonated finds a level-up by
    // comparing it with the level afterwards.
    const int levelBefore = ClientManager::Instance()->UserStat()->Level;
    CharacterManager::Instance()->StoreCurrentCharacters();
    ClientManager::Instance()->GuildService()->SendDonation(
        _message->Timestamp, Keep(this, [this, levelBefore](Ptr<ResponseError> error, Ptr<ChatMessage> answer) {
            HideBusy();
            if (!error)
                OnDonated(answer, levelBefore);
        }));
}

void ChatCellDonateController::OnDonated(const Ptr<ChatMessage>& answer, int levelBefore)
{
    // Held in a local, so that the reward lookup below still reads the same message if a listener
    // of the broadcast binds the cell to another.
    const Ptr<ChatMessage> message = _message;
    if (answer && message)
        message->CopyMessage(answer);
    GameEventsManager::Instance()->BroadcastMessage(Events::ON_CARD_DONATED);

    const int level = ClientManager::Instance()->UserStat()->Level;
    // Going from level 4 to 5 opens the popup and skips the callouts; staying at 4 shows the
    // callouts.
    if (level > levelBefore) {
        LevelUpPopupController::OpenForTeam(level);
        return;
    }
    // This card is built only to learn the rarity that both rewards are looked up by, so it does
    // not matter whether the player owns one.
    const Ptr<ICard> card = message && message->Payload ? UnownedCard(message->Payload->ItemId) : nullptr;
    const int rarity = card ? card->Rarity() : 0;
    const auto rewards = Tables()->DonationRewards;
    // The XP text is made now and captured by value, because it is shown from a callback handed to
    // the first callout, which may run after this method has returned.
    const std::string xp = base::Format(Localize("ID_PLAYER_XP_CALLOUT"), rewards->GetXpRewardForRarity(rarity));
    TextCalloutWidgetController::ShowTextCallout(
        base::Format(Localize("ID_SOFT_ESSENCE_CALLOUT"), rewards->GetCurrencyRewardForRarity(rarity)),
        [xp] { TextCalloutWidgetController::ShowTextCallout(xp); });
}

}  // namespace UI
