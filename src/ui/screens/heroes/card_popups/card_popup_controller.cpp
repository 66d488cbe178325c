/*
 * Sets up the popup for one card and picks its layout from the mode it is opened in. `Init` stores
 * the card, creates the card's view, fills the texts and the currency, and then branches: upgrade
 * modes go on to `UpdatePopup`, store modes to the shop layout, all others to the preview. The
 * helpers that show the description, owner and rarity read `_cardData`, so it has to be stored
 * before they run. Closing by button is refused during an upgrade, and destruction lifts the input
 * block and announces that the popup is gone.
 */
#include "ui/screens/heroes/card_popups/card_popup_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "battle/rules/card_figures.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/battle/character_data.h"
#include "core/game_events_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/battle/cards/ability_ui_helper.h"
#include "ui/battle/cards/card_art.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/effects/fx_ui_origin_controller.h"
#include "ui/framework/widgets/display/currency_box_widget.h"
#include "ui/screens/heroes/card_popups/card_popup_buttons_controller.h"

namespace UI {

void CardPopupController::Describe(base::Type<CardPopupController>& type)
{
    using Self = CardPopupController;
    type.Base<WindowController>()
        .Field("CardContainer", &Self::CardContainer)
        .Field("CardTargetType", &Self::CardTargetType)
        .Field("CardRarity", &Self::CardRarity)
        .Field("CardRarityBanner", &Self::CardRarityBanner)
        .Field("CardRarityGem", &Self::CardRarityGem)
        .Field("TransitionAnimator", &Self::TransitionAnimator)
        .Field("CurrencyGroup", &Self::CurrencyGroup)
        .Field("CurrencyAmount", &Self::CurrencyAmount)
        .Field("CurrencyTypeIcon", &Self::CurrencyTypeIcon)
        .Field("CharacterName", &Self::CharacterName)
        .Field("WarningGroup", &Self::WarningGroup)
        .Field("WarningText", &Self::WarningText)
        .Field("CardDescription", &Self::CardDescription)
        .Field("DescriptionContainer", &Self::DescriptionContainer)
        .Field("DescriptionBotOffset", &Self::DescriptionBotOffset)
        .Field("ObjsToHideInPreview", &Self::ObjsToHideInPreview)
        .Field("UpgradeButton", &Self::UpgradeButton)
        .Field("UpgradeButtonText", &Self::UpgradeButtonText)
        .Field("TextCalloutAnimator", &Self::TextCalloutAnimator)
        .Field("TextCallout", &Self::TextCallout)
        .Field("XpFXOrigin", &Self::XpFXOrigin)
        .Field("PopupFXController", &Self::PopupFXController)
        .Field("BottomButtonsController", &Self::BottomButtonsController)
        .Field("BackButton", &Self::BackButton)
        .Field("TopBar", &Self::TopBar)
        .Field("CurrencyBox", &Self::CurrencyBox)
        .Method("OnClickClose", &Self::OnClickClose)
        .Method("OnClickUpgradeButton", &Self::OnClickUpgradeButton)
        .Method("OnClickUpgradeAllButton", &Self::OnClickUpgradeAllButton)
        .Method("OnClickBuyProduct", &Self::OnClickBuyProduct)
        .Method("OnClickBuy", &Self::OnClickBuy)
        .Method("OnClickBuyMultiple", &Self::OnClickBuyMultiple);
}

void CardPopupController::Init(Ptr<ICard> cardData, bool battleMode, CardCallback onUpdated, CardMode cardMode)
{
    _cardData = std::move(cardData);
    _onCardDataUpdated = std::move(onUpdated);
    // Created once and filled anew on later calls, so a second `Init` does not stack another card
    // in the container.
    if (!_cardController)
        _cardController = UIManager::Create<UI::AbilityCardView>(UI::AbilityCardView::Template, CardContainer);
    _cardController->Init(_cardData, cardMode);
    ShowDescription();
    ShowOwner();
    ShowRarity();

    // The two parameters act separately: `battleMode` only hides the currency, while `cardMode`
    // decides between the back button and the top bar.
    CurrencyGroup->SetActive(!battleMode);
    BackButton->SetActive(cardMode == CardMode::BATTLE);
    TopBar->SetActive(cardMode != CardMode::BATTLE);
    if (HideExtras)
        TransitionAnimator->SetTrigger(ConstantsManager::CM::TRIGGER_HIDE_EXTRAS);
    // Both sprites have to be loaded before `ShowEssence` or `ShowEnergy` runs, since those hand
    // them to the icon without loading anything.
    _softCurrencySprite = UIManager::LoadSprite("UI/CommonIcons/Currency/icon_sc");
    _pveCurrencySprite = UIManager::LoadSprite("UI/CommonIcons/Currency/icon_energy");
    ShowEssence();

    // `LOADOUT` and `PRE_BATTLE` end here and leave the upgrade button to `UpdatePopup`. In every
    // other mode the button is disabled first, and then the layout is chosen.
    if (AllowsUpgrades(cardMode))
        return UpdatePopup();
    UpgradeButton->SetState(ButtonState::DISABLED);
    if (cardMode == CardMode::STORE || cardMode == CardMode::STORE_POPUP) {
        ChangeToShop();
        // The view was initialised with the caller's mode, so a card opened with `STORE` is moved
        // to the popup's variant here.
        _cardController->SetCardMode(CardMode::STORE_POPUP);
    } else {
        ChangeToPreviewLayout();
    }
}

void CardPopupController::ShowDescription()
{
    CardTargetType->SetText(_cardData->TargetType());
    CardDescription->SetText(
        GameplayUtility::ReplacePowerStringInDescription(_cardData->Id(), _cardData->LocalizedDescription()));
}

void CardPopupController::ShowOwner()
{
    const Ptr<Character> hero = CharacterManager::Instance()->FindCharacterById(_cardData->Class());
    if (!hero)
        return;
    const Ptr<CharacterData> row = hero->GetCharacterData();
    CharacterName->SetText(AbilityUIHelper::GetInlineAffinityByClass(row->ClassType) + " " + row->GetLocalizedName());
}

void CardPopupController::ShowRarity()
{
    const int rarity = _cardData->Rarity();
    CardRarity->SetText(AbilityUIHelper::GetLocalizedRarity(rarity, _cardData->GetCardType()));
    CardRarityGem->Init(rarity);
    // A rarity of 3 gives `banner_rarity_03`. The zero is part of the name and not padding, so the
    // pattern suits single digits.
    CardRarityBanner->SetSprite(CardArt::Named(Format("banner_rarity_0{0}", rarity)));
}

// Copies the balance as it is now; after the amount changes, this has to be called again.
void CardPopupController::ShowEssence()
{
    CurrencyAmount->SetText(std::to_string(CurrentPlayer::Stat()->SoftCurrency));
    CurrencyTypeIcon->SetSprite(_softCurrencySprite);
}

// Writes to the same text and icon as `ShowEssence`, so whichever of the two ran last is what the
// player sees.
void CardPopupController::ShowEnergy()
{
    CurrencyAmount->SetText(std::to_string(CurrentPlayer::Stat()->PVE().EnergyLeft()));
    CurrencyTypeIcon->SetSprite(_pveCurrencySprite);
}

void CardPopupController::ChangeToPreviewLayout()
{
    for (const Ref<SceneObject>& object : ObjsToHideInPreview)
        object->SetActive(false);
    // Only the lower edge moves, as x is passed back unchanged. With an offset of 0.1 the text's
    // lower anchor lies at a tenth of the parent's height.
    DescriptionContainer->SetAnchorMin({DescriptionContainer->AnchorMin().x, DescriptionBotOffset});
}

void CardPopupController::HideProgressBar()
{
    _cardController->SetHiddenProgressBarView();
}

void CardPopupController::OnClickClose()
{
    // Closing now would take the popup away while the upgrade's request or its effects are still
    // running.
    if (!_upgrading)
        Close();
}

void CardPopupController::OnDestroyed()
{
    WindowController::OnDestroyed();
    // The popup can also be destroyed by something other than its close button, even during an
    // upgrade. Lifting the block here keeps input from staying blocked after the popup is gone.
    BlockInput(false);
    // Sent from here and not from `OnClickClose`, so listeners hear of it however the popup came
    // to its end.
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::CARD_POPUP_DISABLED);
}

}  // namespace UI
