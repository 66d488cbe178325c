/*
 * Lays a list of cards over two facing pages and turns through it one spread at a time. SetUpCards
 * and RefreshCards store the list and count its spreads. Every load then goes through LoadSection,
 * which blocks input, fades the pages out, refills one fixed set of widgets and fades them in. The
 * screen given to Init must be set first, since it says what is equipped, handles drags and
 * releases, and supplies the next hero when a turn runs past either end.
 */
#include "ui/screens/heroes/spellbook/book_abilities_layout_controller.h"

#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/battle/character_data.h"
#include "engine/ui/text.h"
#include "progression/tutorial/ftue_component.h"
#include "ui/battle/cards/ability_card_draggable_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/heroes/spellbook/equip_loadout_controller.h"

using UI::EquipLoadoutController;

void BookAbilitiesLayoutController::Describe(base::Type<BookAbilitiesLayoutController>& type)
{
    using Self = BookAbilitiesLayoutController;
    type.Base<BookLayoutBaseController>()
        .Field("CardsPerPage", &Self::CardsPerPage)
        .Field("LeftPage", &Self::LeftPage)
        .Field("RightPage", &Self::RightPage)
        .Field("LeftName", &Self::LeftName)
        .Field("RightName", &Self::RightName);
}

void BookAbilitiesLayoutController::SetUpCards(List<Ptr<ICard>> cards, bool loadLastPage)
{
    _currentSection = 0;
    RefreshCards(std::move(cards), loadLastPage);
}

void BookAbilitiesLayoutController::RefreshCards(List<Ptr<ICard>> cards, bool loadLastPage)
{
    _abilities = std::move(cards);
    // Rounds up, so that a partly filled spread counts: with four cards to a page, 17 cards give
    // (17 + 7) / 8 = 3 and 16 give 23 / 8 = 2. An empty list gives 0, and NextPage then goes
    // straight on to the next hero.
    _maxPages = (_abilities.Count() + CardsPerSpread() - 1) / CardsPerSpread();
    if (loadLastPage)
        _currentSection = std::max(_maxPages - 1, 0);
    LoadSection();
}

void BookAbilitiesLayoutController::NextPage()
{
    if (_currentSection >= _maxPages - 1)
        return _loadoutController->JumpToCharacter(true);
    ++_currentSection;
    LoadSection();
}

void BookAbilitiesLayoutController::PrevPage()
{
    if (_currentSection <= 0)
        return _loadoutController->JumpToCharacter(false);
    --_currentSection;
    LoadSection();
}

void BookAbilitiesLayoutController::LoadSection()
{
    // Keeps the old cards from being picked up during the fade; UpdateCards frees the widgets that
    // receive a card. On the first load there are no widgets yet, so this does nothing.
    ToggleAbilitiesInput(true, nullptr);
    // The lambda carries no page number. Section and list are read once the pages are hidden, so a
    // further turn during the fade decides what is shown.
    ChangePage([this](Action fadeIn) { InternalChangePage(fadeIn); });
}

void BookAbilitiesLayoutController::InternalChangePage(const Action& fadeIn)
{
    if (_cards.IsEmpty())
        CreateCards();
    UpdateCards();
    const std::string header = _loadoutController->GetCurrentEquipMode() == EquipLoadoutController::EquipMode::Companion
        ? Localize("ID_17_3_1_COMPANIONS_HEADER")
        : _loadoutController->SelectedCharacter()->GetCharacterData()->GetLocalizedName();
    LeftName->SetText(header);
    RightName->SetText(header);
    fadeIn();
}

void BookAbilitiesLayoutController::CreateCards()
{
    for (int i = 0; i < CardsPerSpread(); ++i) {
        _cards.Add(UIManager::Create<AbilityCardDraggableController>(
            "UI/7.0_Abilities/AbilityCardBookView", i < CardsPerPage ? LeftPage : RightPage));
    }
}

void BookAbilitiesLayoutController::UpdateCards()
{
    // With eight places, spread 1 starts at card 8. Of ten cards, the first two widgets then take
    // 8 and 9, and the other six are hidden without a call to Init.
    int index = _currentSection * CardsPerSpread();
    for (const CardWidget& widget : _cards) {
        const Ptr<ICard> card = _abilities.HasIndex(index) ? _abilities[index] : nullptr;
        ++index;
        widget->Object()->SetActive(card != nullptr);
        if (!card)
            continue;
        widget->Init(card, this);
        widget->SetAbilityEquipped(_loadoutController->IsAbilityEquipped(card));
        widget->AllowInput(true);
        if (const Ref<FtueComponent> anchor = widget->GetComponent<FtueComponent>()) {
            anchor->WorldObject = true;
            anchor->ResetId();
        }
    }
}

// UpdateCards passes over hidden widgets, which may hold an old card or none, so whatever reads
// GetCardData goes through this list.
List<BookAbilitiesLayoutController::CardWidget> BookAbilitiesLayoutController::ShownCards() const
{
    List<CardWidget> shown;
    for (const CardWidget& widget : _cards) {
        if (widget->Object()->IsActiveSelf())
            shown.Add(widget);
    }
    return shown;
}

void BookAbilitiesLayoutController::OnCharacterUpdated()
{
    for (const CardWidget& widget : ShownCards())
        widget->SetAbilityEquipped(_loadoutController->IsAbilityEquipped(widget->GetCardData()));
}

void BookAbilitiesLayoutController::UpdateBookCards()
{
    for (const CardWidget& widget : ShownCards())
        widget->Refresh();
}

// Replaces the card in the list as well as on the page, because UpdateCards reads the list again
// at the next turn and would bring the old card back. The tray is told last.
void BookAbilitiesLayoutController::OnAbilityUpdated(const std::string& id, Ptr<ICard> ability, bool upgrade)
{
    for (Ptr<ICard>& card : _abilities) {
        if (card->Id() == id)
            card = ability;
    }
    for (const CardWidget& widget : ShownCards()) {
        if (widget->GetCardData()->Id() == ability->Id())
            widget->Init(ability, this);
    }
    _loadoutController->OnAbilityUpdated(id, ability, upgrade);
}

// Pages and screen each toggle themselves and then the other, so a hold that starts on either side
// blocks both. The origin keeps its input.
void BookAbilitiesLayoutController::OnAbilityButtonHeld(bool held, const Ref<AbilityBase>& origin)
{
    ToggleAbilitiesInput(held, origin);
    if (_loadoutController)
        _loadoutController->ToggleAbilityInput(held, origin);
}

void BookAbilitiesLayoutController::ToggleAbilitiesInput(bool held, const Ref<AbilityBase>& origin)
{
    for (const Ref<AbilityBase> widget : _cards) {
        if (widget && widget != origin)
            widget->AllowInput(!held);
    }
}

bool BookAbilitiesLayoutController::CanBeDragged(const Ptr<ICard>& card) const
{
    return !_loadoutController->IsAbilityEquipped(card);
}

bool BookAbilitiesLayoutController::IsPositionNearTray(Vec3 position) const
{
    return _loadoutController->IsPositionNearTray(position);
}

void BookAbilitiesLayoutController::PreviewEquipping(Vec3 position)
{
    if (_loadoutController)
        _loadoutController->PreviewEquip(position);
}

void BookAbilitiesLayoutController::OnCardReleased(const Ref<SceneObject>& card, Vec3 position, Ptr<ICard> ability)
{
    _loadoutController->OnCardReleased(card, position, ability);
}
