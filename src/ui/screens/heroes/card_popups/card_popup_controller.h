#pragma once

#include "client/data/model/store/prism_shop.h"
#include "ui/battle/cards/i_card_popup.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class ClipPlayer;
class Image;
class RectTransform;
class Sprite;
class Text;
}

namespace UI {

class AbilityCardView;
class AbilityRarityGem;
class CardPopupButtonsController;
class CurrencyBoxWidget;
class FXUIController;
class FXUIOriginController;

/// Shows one card in full. Where it was opened decides whether the card can be upgraded, bought, or only read.
class CardPopupController : public WindowController, public ICardPopup {
public:
    using BuyCallback = std::function<void(Ptr<IGenericProduct>)>;
    using PrismCallback = std::function<void(Ptr<PrismShopItem>)>;

    static constexpr auto TRIGGER_LEVEL_UP_IN = "LevelUpIn";
    static constexpr auto TRIGGER_LEVEL_UP_OUT = "LevelUpOut";

    static void Describe(base::Type<CardPopupController>& type);
    /// The popup for that type of card; `Init` it next.
    static Ref<CardPopupController> Open(ICardType cardType)
    {
        return ICardPopup::Open(cardType).As<CardPopupController>();
    }

    void Init(Ptr<ICard> cardData, bool battleMode, CardCallback onUpdated, CardMode cardMode) override;
    Ref<UI::AbilityCardView> AbilityCardView() const { return _cardController; }
    void HideProgressBar() override;
    /// Ignored while an upgrade runs.
    virtual void OnClickClose();

    void OnClickUpgradeButton();
    void OnClickUpgradeAllButton();

    // Selling the card. Call these after an `Init` in one of the store's modes.

    /// The buy button closes the popup.
    void SetProduct(Ptr<IGenericProduct> genericProduct, BuyCallback genericBuyCallback, int quantity);
    /// The buy buttons leave the popup open; tell it of a purchase with `RefreshShopPopup`.
    void SetPrismProduct(Ptr<PrismShopItem> shopItem, PrismCallback onPurchase, PrismCallback onPurchaseMultiple);
    void RefreshShopPopup(Ptr<ICard> updatedAbility, Ptr<PrismShopItem> shopItem, PrismCallback onPurchase,
        PrismCallback onPurchaseMultiple);
    std::string GetProductId() const { return _storeProduct ? _storeProduct->GenericProductID() : ""; }
    Ptr<IGenericProduct> GetProduct() const { return _storeProduct; }
    Ptr<PrismShopItem> GetPrismShopItem() const { return _storeProduct.As<PrismShopItem>(); }
    void OnClickBuyProduct();
    void OnClickBuy();
    void OnClickBuyMultiple();

protected:
    static bool AllowsUpgrades(CardMode mode) { return mode == CardMode::LOADOUT || mode == CardMode::PRE_BATTLE; }

    void OnDestroyed() override;
    virtual void UpdatePopup();
    virtual void ChangeToPreviewLayout();
    virtual void ChangeToShop();
    /// The upgraded card has been revealed.
    virtual void OnCardUpdated();

    bool CanUpgradeMultiple() const { return _cardData->Level() + 1 < _maxLevelUpgradeable; }
    void RefreshUpgradeButtonState();
    void ShowEssence();
    void ShowEnergy();

    Ref<engine::Text> CharacterName;
    /// Where the text ends without buttons below it, as a share of the height.
    float DescriptionBotOffset = 0;
    Ref<ButtonBaseController> UpgradeButton;
    Ref<CardPopupButtonsController> BottomButtonsController;

private:
    void ShowDescription();
    void ShowOwner();
    void ShowRarity();

    void ShowUpgradeButtons();
    void ShowWarning();
    void CalculateMaxLevelUpgrade();
    void SetUpgradeButtonText(int cost);
    int NextLevelCost() const { return _cardData->UpgradeEssenceCost(_cardData->Level() + 1); }
    /// Offers to make up missing essence first.
    void PayFor(int cost, void (CardPopupController::*upgrade)());
    void UpgradeOnce() { Upgrade(&ICard::LevelUp); }
    void UpgradeAll() { Upgrade(&ICard::LevelUpAll); }
    void Upgrade(void (ICard::*request)(ICard::LevelUpCallback));
    void PreUpgrade();
    void UpgradeCallback(int oldCardLevel, int oldPlayerLevel);
    void OnUpdateExperience(int oldCardLevel);
    int CalculateXpGained(int oldLevel, int newLevel) const;
    void StartCardUpgrade();
    void OnFXComplete();
    Routine CelebrateTeamLevel();
    void BlockInput(bool on);

    void OfferPrismItem(Ptr<PrismShopItem> shopItem, PrismCallback onPurchase, PrismCallback onPurchaseMultiple);
    void UpdateShopButtons();

    Ref<SceneObject> CardContainer;
    Ref<engine::Text> CardTargetType;
    Ref<engine::Text> CardRarity;
    Ref<engine::Image> CardRarityBanner;
    Ref<AbilityRarityGem> CardRarityGem;
    Ref<engine::Animator> TransitionAnimator;
    Ref<SceneObject> CurrencyGroup;
    Ref<engine::Text> CurrencyAmount;
    Ref<engine::Image> CurrencyTypeIcon;
    Ref<SceneObject> WarningGroup;
    Ref<engine::Text> WarningText;
    Ref<engine::Text> CardDescription;
    Ref<engine::RectTransform> DescriptionContainer;
    List<Ref<SceneObject>> ObjsToHideInPreview;
    Ref<engine::Text> UpgradeButtonText;
    Ref<engine::ClipPlayer> TextCalloutAnimator;
    Ref<engine::Text> TextCallout;
    Ref<FXUIOriginController> XpFXOrigin;
    Ref<FXUIController> PopupFXController;
    Ref<SceneObject> BackButton;
    Ref<SceneObject> TopBar;
    Ref<CurrencyBoxWidget> CurrencyBox;

    Ptr<engine::Sprite> _softCurrencySprite;
    Ptr<engine::Sprite> _pveCurrencySprite;
    /// From the request until the card is revealed.
    bool _upgrading = false;
    bool _blocksInput = false;
    /// The last upgrade raised the player's own level.
    bool _leveledUp = false;
    Ptr<ICard> _cardData;
    CardCallback _onCardDataUpdated;
    Ref<UI::AbilityCardView> _cardController;
    /// The highest level that the duplicates reach, and the essence that it takes.
    int _maxLevelUpgradeable = 0;
    int _maxLevelUpgradeCost = 0;
    ButtonState _lastState = ButtonState::NONE;

    Ptr<IGenericProduct> _storeProduct;
    BuyCallback _genericBuyCallback;
    int _storeProductQuantity = 0;
    PrismCallback _onPurchase;
    PrismCallback _onPurchaseMultiple;
};

}  // namespace UI

using UI::CardPopupController;
