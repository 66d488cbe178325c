/*
 * Shows a hero or an enemy in one of three ways: from a fighter in battle, as a bare card, or as
 * an offer in the store. The first and the last share InitByCharacterBase, which keeps the
 * character, makes the card, fills a hero's tabs and starts the tab controller. That controller
 * reports a change of tab to OnTabBecameActive, which refreshes the effects if needed and sets the
 * header. The store then rearranges the layout and keeps a callback for the buy button.
 */
#include "ui/screens/hub/heroes/character_info_popup_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/battle/stat_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/products_manager.h"
#include "ui/battle/heroes/character_card.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/display/currency_box_widget.h"
#include "ui/screens/heroes/stats/stats_display_controller.h"
#include "ui/screens/hub/heroes/character_stat_scrollview.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

using PopupState = CharacterInfoPopupController::PopupState;

// The enumerator's value is the tab's index: Description is 0, Stats 1 and StatusEffects 2.
// Reordering the enum would point the code at the wrong tabs.
constexpr int TabOf(PopupState state)
{
    return static_cast<int>(state);
}

}  // namespace

void CharacterInfoPopupController::Describe(base::Type<CharacterInfoPopupController>& type)
{
    using Popup = CharacterInfoPopupController;
    type.Base<WindowController>()
        .OptionalField("TabsController", &Popup::TabsController)
        .OptionalField("CharacterStatsDisplayController", &Popup::CharacterStatsDisplayController)
        .OptionalField("CharacterStatScrollViewController", &Popup::CharacterStatScrollViewController)
        .OptionalField("TabHeader", &Popup::TabHeader)
        .OptionalField("InfoTabDescription", &Popup::InfoTabDescription)
        .OptionalField("CardContainer", &Popup::CardContainer)
        .OptionalField("TopBar", &Popup::TopBar)
        .OptionalField("TabViewsGroup", &Popup::TabViewsGroup)
        .Field("BuyLayoutBotOffsetY", &Popup::BuyLayoutBotOffsetY)
        .OptionalField("BuyButton", &Popup::BuyButton)
        .OptionalField("BuyButtonText", &Popup::BuyButtonText)
        .OptionalField("CurrencyGroup", &Popup::CurrencyGroup)
        .Method("OnClickBuy", &Popup::OnClickBuy);
}

void CharacterInfoPopupController::Init(const Ref<ActorController>& actor)
{
    TopBar->SetActive(false);
    // Set before InitByCharacterBase, which passes the fighter to the list of effects and turns a
    // hero's effects tab off when there is none.
    _actorController = actor;
    InitByCharacterBase(actor->CharacterBase());
}

void CharacterInfoPopupController::Init(const Ptr<Character>& character)
{
    // Only the card is made here. `_character` and `_characterData` stay as they were, so
    // IsHeroCharacter cannot be relied on after this call alone.
    if (character)
        SetupCard(character);
}

void CharacterInfoPopupController::InitByCharacterBase(const Ptr<Character>& character)
{
    _character = character;
    // IsHeroCharacter and FillHeroTabs read these fields, so they are set first.
    _characterData = character->GetCharacterData();
    SetupCard(character);
    // In the store this may be an empty reference, with which the list shows no effects.
    CharacterStatScrollViewController->SetActorController(_actorController);

    const bool hero = IsHeroCharacter();
    if (hero)
        FillHeroTabs();
    // A hero opens on the description and can change tabs. An enemy opens on its effects and stays
    // there, as the tabs are switched off.
    TabsController->Init(this, TabOf(hero ? PopupState::Description : PopupState::StatusEffects));
    TabsController->ToggleTabsEnabled(hero);
}

void CharacterInfoPopupController::SetupCard(const Ptr<Character>& character)
{
    if (!CardContainer)
        return;
    // Asks the character itself and not IsHeroCharacter, because the card-only Init does not set
    // `_characterData`.
    const bool hero = CharacterData::IsHeroCharacter(character->GetCharacterData()->ClassType);
    // Removes the previous card, so that a second call does not put two into the container.
    CardContainer->DestroyChildren();
    UIManager::Create<CharacterCard>(hero ? CM::CARD_HERO : CM::TOOLTIP_ENEMYCARD_TEMPLATE, CardContainer)
        ->Init(character);
}

void CharacterInfoPopupController::FillHeroTabs()
{
    constexpr int NoNextLevel = 0;
    CharacterStatsDisplayController->SetStats(_character->Level, _character->GetStatData()->GetStatInfoList(), {}, {},
        NoNextLevel, StatInfo::NoRarity, false);
    // The key is built from the name of the class, so each hero class needs a text under its own
    // key, and renaming an enumerator changes the key.
    InfoTabDescription->SetText(
        Localize(Format("ID_CHARACTER_DESC_IN_DEPTH_{0}", EnumName(_characterData->ClassType))));
    // Without a fighter, as in the store, there are no running effects to list.
    if (!_actorController)
        TabsController->ToggleTab(TabOf(PopupState::StatusEffects), false);
}

void CharacterInfoPopupController::UpdateStatus()
{
    CharacterStatScrollViewController->UpdateStatus();
}

void CharacterInfoPopupController::OnTabBecameActive(int index)
{
    const auto state = static_cast<PopupState>(index);
    // The list is rebuilt whenever its tab opens, so the turns left are counted from the fighter's
    // current turn.
    if (state == PopupState::StatusEffects)
        UpdateStatus();
    TabSelected(state);
}

void CharacterInfoPopupController::TabSelected(PopupState state)
{
    // An index that matches no tab leaves the header as it was.
    switch (state) {
    case PopupState::Description:
        return TabHeader->SetText(_characterData->GetLocalizedName());
    case PopupState::Stats:
        return TabHeader->SetText(Localize("ID_8_3_3_STATS"));
    case PopupState::StatusEffects:
        return TabHeader->SetText(Localize("ID_17_3_3_POPUP_COMPANION_STATUS_EFFECTS_TITLE"));
    }
}

void CharacterInfoPopupController::InitStoreView(
    const Ptr<Character>& character, const Ptr<IGenericProduct>& product, BuyAction buyAction)
{
    // Leaves before anything is stored, so ChangeToStoreLayout can count on having a product.
    if (!product)
        return Close();
    _storeProduct = product;
    _buyAction = std::move(buyAction);
    InitByCharacterBase(character);
    // Comes last because it reads `_storeProduct`, and because the tabs should be set up before
    // their area is changed.
    ChangeToStoreLayout();
}

void CharacterInfoPopupController::ChangeToStoreLayout()
{
    TopBar->SetActive(true);
    // Moves only the lower edge and keeps x: an anchor of {0, 0} with an offset of 0.2 becomes {0,
    // 0.2}, which leaves room for the button below.
    TabViewsGroup->SetAnchorMin({TabViewsGroup->AnchorMin().x, BuyLayoutBotOffsetY});

    const Consumables::Types currency = _storeProduct->GenericProductCurrencyType();
    // The player's balance appears only if the price is in something that counts as a currency.
    if (CurrencyGroup && Consumables::IsCurrency(currency)) {
        CurrencyGroup->Object()->SetActive(true);
        CurrencyGroup->ShowUserCurrency(currency);
    }
    if (BuyButton)
        BuyButton->SetActive(true);
    if (BuyButtonText)
        BuyButtonText->SetText(ProductsManager::FormatPrice(_storeProduct));
}

void CharacterInfoPopupController::OnClickBuy()
{
    // Empty unless InitStoreView received an action; then the button does nothing and the popup
    // stays open.
    if (!_buyAction)
        return;
    // The action reports nothing back, so the popup closes whatever comes of the purchase.
    _buyAction(_storeProduct);
    Close();
}

}  // namespace UI
