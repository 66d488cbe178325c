/*
 * Lets the player pick one of their cards to request from the guild. OnStarted builds a button per
 * hero and opens the companions tab; each tab gathers the owned cards that may be requested, puts
 * them in table order and hands them to ShowCards, which replaces _cardList and refreshes the
 * scroll view. SetCell binds each cell to its card's id, and a tap leads to SelectCard, which
 * sends the request and closes the window once it is answered. Tick keeps the page arrows in line
 * with the scroll position.
 */
#include "ui/screens/social/guilds/select_card_popup_controller.h"

#include "base/keep.h"
#include "base/ordered_map.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/heroes/ability.h"
#include "client/data/model/heroes/character.h"
#include "client/data/model/heroes/companion.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/battle/companion_data.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/guild_service.h"
#include "core/game_events_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "progression/character_manager.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/busy.h"
#include "ui/screens/social/guilds/select_card_hero_button_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;
using GameplayCommon::ActivationTypes;

namespace {

bool IsEligible(const ICard& card)
{
    // The limit is inclusive: a card of exactly the highest allowed rarity still passes.
    return card.Rarity() <= Tables()->Constants->GetDonationRequestHighestRarity();
}

/// Of `owned`, those whose id is in `order`, in that order.
template<class Row>
List<Ptr<ICard>> InTableOrder(const OrderedMap<std::string, Ptr<ICard>>& owned, const List<Ptr<Row>>& order)
{
    List<Ptr<ICard>> cards;
    for (const Ptr<Row>& row : order) {
        // Table rows the player has no card for are skipped. If the table lists a, b, c and the
        // player owns c and a, the result is a, c.
        if (const Ptr<ICard>* card = owned.Find(row->ID))
            cards.Add(*card);
    }
    return cards;
}

}  // namespace

REGISTER_TYPE(SelectCardPopupController);

void SelectCardPopupController::Describe(base::Type<SelectCardPopupController>& type)
{
    using Self = SelectCardPopupController;
    type.Base<WindowController>()
        .Field("CompanionButton", &Self::CompanionButton)
        .Field("HeroButtonContainer", &Self::HeroButtonContainer)
        .Field("CardScrollView", &Self::CardScrollView)
        .Field("LeftButton", &Self::LeftButton)
        .Field("RightButton", &Self::RightButton)
        .Method("OnClickCompanions", &Self::OnClickCompanions)
        .Method("OnClickLeft", &Self::OnClickLeft)
        .Method("OnClickRight", &Self::OnClickRight);
}

void SelectCardPopupController::OnStarted()
{
    WindowController::OnStarted();
    // Has to be in place before OnClickCompanions below fills the list.
    CardScrollView->SetDelegate(this);
    for (const Ptr<Character>& hero : CharacterManager::Instance()->Characters()) {
        const auto button = UIManager::Create<SelectCardHeroButtonController>(
            CM::GUILDS_SELECT_CARD_HERO_BUTTON_TEMPLATE, HeroButtonContainer);
        // A hero whose button cannot be created is left out, so _heroButtons holds no nulls and
        // the loops over it need no check.
        if (!button)
            continue;
        button->Init(hero->ID, Keep(this, [this](const std::string& id) {
            if (IsAlive())
                SelectHero(id);
        }));
        _heroButtons.Add(button);
    }
    // The popup opens on the companions, with no hero glowing.
    OnClickCompanions();
}

// The arrows are derived from the scroll view at each tick, so swipes and new card lists need no
// handling of their own.
void SelectCardPopupController::Tick()
{
    const int page = CardScrollView->CurrentPage();
    LeftButton->SetState(page <= 0 ? ButtonState::DISABLED : ButtonState::IDLE);
    // With three pages the right arrow is enabled on pages 0 and 1 and disabled on page 2. With no
    // pages the comparison is against -1, so it is disabled on page 0 as well.
    RightButton->SetState(page < CardScrollView->PageCount() - 1 ? ButtonState::IDLE : ButtonState::DISABLED);
}

void SelectCardPopupController::OnClickLeft()
{
    CardScrollView->ScrollToPage(CardScrollView->CurrentPage() - 1);
}

void SelectCardPopupController::OnClickRight()
{
    CardScrollView->ScrollToPage(CardScrollView->CurrentPage() + 1);
}

void SelectCardPopupController::ShowCards(List<Ptr<ICard>> cards, ButtonState companionTab)
{
    // Replaced before the view is marked dirty, since the cells are filled from this list.
    _cardList = std::move(cards);
    CardScrollView->SetDirty();
    CompanionButton->SetState(companionTab);
}

void SelectCardPopupController::OnClickCompanions()
{
    // Clears the hero chosen before, as a companion tab and a glowing hero exclude each other.
    for (const Ref<SelectCardHeroButtonController>& button : _heroButtons)
        button->ToggleGlow(false);
    OrderedMap<std::string, Ptr<ICard>> owned;
    for (const Ptr<Companion>& companion : CharacterManager::Instance()->Companions()) {
        if (IsEligible(*companion))
            owned.Set(companion->ID, companion);
    }
    // The companion table sets the display order, not the order in which the player's companions
    // are stored.
    ShowCards(InTableOrder(owned, Tables()->Companions->Items), ButtonState::SELECTED);
}

void SelectCardPopupController::SelectHero(const std::string& id)
{
    // Switches the chosen hero's button on and the others off in one pass.
    for (const Ref<SelectCardHeroButtonController>& button : _heroButtons)
        button->ToggleGlow(button->HeroID() == id);
    const Ptr<Character> hero = CharacterManager::Instance()->FindCharacterById(id);
    if (!hero)
        return;

    OrderedMap<std::string, Ptr<ICard>> owned;
    for (const Ptr<Ability>& card : hero->Abilities) {
        const Ptr<AbilityData> row = card->GetAbilityData();
        // Only active and innate abilities are offered; one without a data row is dropped, and the
        // null check has to come before its type is read.
        const bool playable
            = row && (row->ActivationType == ActivationTypes::ACTIVE || row->ActivationType == ActivationTypes::INNATE);
        if (playable && IsEligible(*card))
            owned.Set(card->Id, card);
    }
    // IDLE takes the selection off the companions button, now that a hero's cards are shown.
    ShowCards(
        InTableOrder(owned, Tables()->Abilities->GetCharacterAbilities(hero->GetCharacterData())), ButtonState::IDLE);
}

std::string SelectCardPopupController::GetCellPath(int)
{
    return AbilityCardView::Template;
}

void SelectCardPopupController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const Ptr<ICard> card = _cardList[index];
    if (const auto view = cell->GetComponent<AbilityCardView>())
        view->Init(card, CardMode::DONATION_REQUEST);
    Ref<engine::Button> button = cell->GetComponent<engine::Button>();
    // The button is added once; a cell that is reused already has it.
    if (!button)
        button = cell->Object()->AddComponent<engine::Button>();
    // Cells are reused for other cards, so without this a tap would also request the cards shown
    // here earlier.
    button->Clicked.Clear();
    // The id is copied into the handler, so a later change of _cardList cannot redirect the tap to
    // another card.
    button->Clicked.Add(this, [this, id = card->Id()] { SelectCard(id); });
    if (const auto group = cell->GetComponent<engine::CanvasGroup>())
        group->Interactable = true;
}

void SelectCardPopupController::SelectCard(const std::string& id)
{
    if (id.empty())
        return;
    ClientManager::Instance()->GuildService()->AskDonation(
        id, BusyUntil(this, [this](Ptr<ResponseError> error, Ptr<ChatMessage>) {
            // Sent before the alive check, so listeners hear of a successful request even if this
            // popup has gone.
            if (!error)
                GameEventsManager::Instance()->BroadcastMessage("ON_CARD_REQUESTED");
            // Closes after a failed request too; only the broadcast depends on success.
            if (IsAlive())
                Close();
        }));
}

}  // namespace UI
