/*
 * Runs one gacha banner from its price tag to the end of a pull. Init picks the product and paints
 * the banner; a tap goes through OnClick and, unless the pull is free, a confirmation popup to
 * OnPurchase, which checks that the player can pay. LeaveAndPull then hides the gacha, Pull buys,
 * OnBought starts the sound and the coin toss, and Reveal hands the drops to the treasure screen,
 * which calls back for each reward and at the end. The input block, top bar, throbber and looping
 * sound are switched on in one step and off in another, so a change to one step must be checked
 * against the others.
 */
#include "ui/screens/hub/gacha/new_gacha_widget_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/tables/constant_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "progression/character_manager.h"
#include "progression/chests/reward_chest_utility.h"
#include "progression/currency_text.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/battle/rewards/treasure_opening_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/hub/gacha/gacha_confirmation_popup_controller.h"
#include "ui/screens/hub/gacha/gacha_info_controller.h"
#include "ui/screens/hub/gacha/new_gacha_controller.h"
#include "ui/screens/hub/home/global_top_bar_controller.h"
#include "ui/screens/hub/home/simple_tree_controller.h"
#include "ui/screens/hub/store/upsell_popup_controller.h"

namespace UI {
namespace {

namespace CM = ConstantsManager::CM;
using Consumables::Types;
using ThrobberConstants::INVISIBLE_THROBBER_KEY;

/// The reveal's index of an ability that the player did not have before.
constexpr int NewAbility = -1;

void ShowIfPresent(const Ref<SceneObject>& part, bool show)
{
    if (part)
        part->SetActive(show);
}

}  // namespace

void NewGachaWidgetController::Describe(base::Type<NewGachaWidgetController>& type)
{
    using Self = NewGachaWidgetController;
    // The parts registered as optional are those that the code below tests for null or does not
    // touch. The required ones are used without a test.
    type.Base<ScrollViewCell>()
        .Field("BannerIcon", &Self::BannerIcon)
        .Field("Name", &Self::Name)
        .OptionalField("PriceObject", &Self::PriceObject)
        .OptionalField("PriceCurrencyIcon", &Self::PriceCurrencyIcon)
        .Field("Price", &Self::Price)
        .OptionalField("SaleObject", &Self::SaleObject)
        .OptionalField("SaleCurrencyIcon", &Self::SaleCurrencyIcon)
        .OptionalField("PrevPrice", &Self::PrevPrice)
        .OptionalField("SalePrice", &Self::SalePrice)
        .OptionalField("FreeButton", &Self::FreeButton)
        .OptionalField("FreeObject", &Self::FreeObject)
        .OptionalField("FreeCount", &Self::FreeCount)
        .Field("TimerController", &Self::TimerController)
        .Field("BannerButton", &Self::BannerButton)
        .Method("OnClick", &Self::OnClick)
        .Method("OnClickInfo", &Self::OnClickInfo)
        .Method("OnSelect", &Self::OnSelect);
}

void NewGachaWidgetController::Init(const Ptr<CatalogData>& pack, const Ref<NewGachaController>& gacha)
{
    // A missing pack, or one without products, leaves before `_product` is set, which is why Sells
    // tests `_product` before it reads the ID.
    if (!pack)
        return;
    _tree = engine::FindComponent<SimpleTreeController>();
    _products = ProductsManager::Instance()->GetProductsForGachaPack(pack);
    if (_products.IsEmpty())
        return;

    _pack = pack;
    _gacha = gacha;
    // Needs the check for an empty list above. The whole list is kept as well, because OnClickInfo
    // reads the featured items of all of it.
    _product = _products.front();
    Name->SetText(pack->GetLocalizedName());
    BannerIcon->SetSprite(UIManager::LoadSprite(pack->GetIconPath()));
    // ShowPrice and ShowTimer read `_product`, so they come after it is set.
    ShowPrice();
    ShowTimer();
}

void NewGachaWidgetController::ShowPrice()
{
    // Kept as a field because OnClick later uses it to skip the confirmation. With 2 free tokens
    // the free parts show, the count reads "2" and the price is hidden; with 0 it is the other way
    // round.
    _isFree = _product->FreeTokens() > 0;
    ShowIfPresent(FreeObject, _isFree);
    ShowIfPresent(FreeButton, _isFree);
    ShowIfPresent(PriceObject, !_isFree);
    if (FreeCount)
        FreeCount->SetText(std::to_string(_product->FreeTokens()));

    const Types currency = _product->CurrencyType;
    const bool hasIcon = currency == Types::SoftCurrency || currency == Types::HardCurrency;
    // Soft and hard currency get their text from CurrencyText; with another currency only the
    // number is written, so a price of 250 reads "250".
    Price->SetText(hasIcon ? CurrencyText::Spaced(currency, _product->Price) : Format("{0}", _product->Price));
}

void NewGachaWidgetController::ShowTimer()
{
    // A product without tokens counts as 0, which below means that there is no time to wait for.
    const int64_t freeAt = _product->Tokens ? _product->Tokens->ExpiresAt : 0;
    TimerController->Object()->SetActive(freeAt > 0 || _product->ExpiresAt > 0);
    // The tokens' time wins over the product's own. If both are set, only the first branch runs;
    // if both are 0, the timer is hidden and is not started.
    if (freeAt > 0)
        TimerController->Init(static_cast<double>(freeAt), {}, false);
    else if (_product->ExpiresAt > 0)
        TimerController->Init(_product->ExpiresAt, {}, true);
}

void NewGachaWidgetController::ToggleButton(bool on)
{
    BannerButton->SetInteractable(on);
}

void NewGachaWidgetController::OnClick()
{
    if (_isFree)
        return OnPurchase();
    const auto popup
        = WindowsManager::Open<GachaConfirmationPopupController>(CM::GACHA_CONFIRMATION_POPUP_SCREEN, UILayer::POPUP);
    // Both roads meet in OnPurchase: a free pull calls it directly, a paid one hands it to the
    // popup as its callback.
    if (popup)
        popup->Init(_product, _pack, Delegate<>(this, &NewGachaWidgetController::OnPurchase), _gacha);
}

void NewGachaWidgetController::OnClickInfo()
{
    // The popup is about the whole pack, so the featured items come from each of its products, not
    // just from the one that the banner sells.
    List<Ptr<ProductDrop>> featured;
    for (const auto& product : _products)
        featured.AddRange(product->FeaturedItems);
    if (const auto odds = WindowsManager::Open<GachaInfoController>(CM::GACHA_INFO_TEMPLATE, UILayer::POPUP))
        odds->Init(_pack, featured);
}

void NewGachaWidgetController::OnSelect()
{
    // LeaveAndPull calls this too. OnRevealComplete turns the selection on again.
    _gacha->ToggleGachaSelection(false);
}

void NewGachaWidgetController::OnPurchase()
{
    if (!ProductsManager::UserCanBuy(_product)) {
        const bool lacksEssence = _product->CurrencyType == Types::SoftCurrency;
        // Too little soft currency leads to an offer to use another currency; in the other cases
        // hard currency is offered. The callback is LeaveAndPull and not OnPurchase, so going on
        // from the offer does not repeat the check above.
        UpsellPopupController::Open()->Init(lacksEssence ? UpsellState::UseOtherCurrency : UpsellState::BuyHardCurrency,
            false, _product, Delegate<>(this, &NewGachaWidgetController::LeaveAndPull));
    } else if (_gacha->Object()->IsActiveInHierarchy()) {
        // Reached only while the gacha is active in the hierarchy, so a confirmation that arrives
        // after it was put away starts no pull.
        LeaveAndPull();
    }
}

void NewGachaWidgetController::LeaveAndPull()
{
    NewGachaController::TellMode("AnimateTopBarOut");
    // Blocks input while the gacha hides, so that a second tap cannot start another pull. The
    // block is set and lifted with the same owner, `this`.
    WindowsManager::Instance()->ToggleInputBlock(this, true);
    // The purchase hangs on this callback: if Hide did not call it, the input would stay blocked
    // and Pull would not run.
    _gacha->Hide(Keep(this, [this] {
        WindowsManager::Instance()->ToggleInputBlock(this, false);
        Pull();
    }));
    OnSelect();
}

Ptr<Product> NewGachaWidgetController::ProductToBuy() const
{
    const auto tutorial = FtueManager::Instance();
    const auto constants = Tables()->Constants;
    // The banner's own product is used without a tutorial manager, outside the tutorial, or once
    // its gacha step is complete. Only while that step is open does the product named in the
    // constants take its place.
    if (!tutorial || !tutorial->InTutorial() || tutorial->IsFTEComplete(constants->GetGachaPullFTEID()))
        return _product;
    return ProductsManager::Instance()->GetProductById(
        constants->GetStringConstant(ConstantsManager::DataConstants::FTE_GACHA_PACK));
}

void NewGachaWidgetController::Pull()
{
    // The bar stays hidden until OnRevealComplete brings it back, which is why the exit for a
    // missing product goes through that method.
    GlobalTopBarController::ToggleTopBar(false, true);
    const Ptr<Product> product = ProductToBuy();
    if (!product)
        return OnRevealComplete();

    // The reveal tells from these what is new.
    CharacterManager::Instance()->StoreCurrentCharacters();
    // Both records are made before the purchase; made afterwards, they could already hold what it
    // brought.
    CharacterManager::Instance()->StoreOldTeamConfig();
    // OnBought takes this down on each of its paths: when the gacha is gone, when there is no
    // answer, and after the coin toss.
    WindowsManager::ShowThrobber(INVISIBLE_THROBBER_KEY, true);
    // The error is not read here. OnBought tells a failed purchase by its null answer.
    ProductsManager::Instance()->BuyProduct(
        product, Keep(this, [this](Ptr<ResponseError>, Ptr<ProductDropWrapper> answer) { OnBought(answer); }));
}

void NewGachaWidgetController::OnBought(const Ptr<ProductDropWrapper>& answer)
{
    // The gacha may be gone by the time the answer arrives, and the code below uses it without a
    // test.
    if (!_gacha)
        return WindowsManager::HideThrobber(INVISIBLE_THROBBER_KEY, true);
    if (const auto audio = AudioManager::Instance())
        audio->StopMusic();
    // The handle is kept so that OnRevealComplete can stop the loop.
    _revealLoop = AudioManager::PlaySound("gacha_reveal_loop");
    _gacha->PlayerInventory = InventoryManager::Instance()->Inventory();

    // A failed purchase ends like a finished reveal: the loop stops, the top bar and the selection
    // return, and the music resumes.
    if (!answer) {
        WindowsManager::HideThrobber(INVISIBLE_THROBBER_KEY, true);
        return OnRevealComplete();
    }
    _gacha->PlayCoinToss(_pack->ECId, Keep(this, [=, this] {
        Reveal(answer->Drops);
        // Comes after Reveal, so the throbber stays up until the treasure screen has been asked
        // for.
        WindowsManager::HideThrobber(INVISIBLE_THROBBER_KEY, true);
    }));
}

void NewGachaWidgetController::Reveal(const List<Ptr<ProductDrop>>& drops)
{
    const auto opening = New<TreasureOpeningConfig>();
    // Makes one treasure for each drop, in the order of the answer.
    opening->Treasures = drops.Map([](const auto& drop) { return New<TreasureConfig>(drop); });
    opening->OnReveal = Delegate<Ptr<TreasureConfig>, int>(this, &NewGachaWidgetController::OnRewardRevealed);
    opening->OnComplete = Keep(this, [this] { OnRevealComplete(); });
    opening->PlayFXForEachReward = true;
    RewardChestUtility::ShowTreasureOpenScreen(opening, UILayer::SCREEN);
}

void NewGachaWidgetController::OnRewardRevealed(const Ptr<TreasureConfig>& reward, int index)
{
    // Init looked the tree up in the scene, and it may not have been there.
    if (_tree)
        _tree->TriggerGachaAwe();
    // An index of -1 asks for the effect of something new, an index such as 3 for that of
    // something already owned. If PlayFX returns true, showing the treasure is left to the effect.
    if (_gacha->PlayFX(NewGachaController::RevealEffectFor(*reward->Treasure(), index == NewAbility)))
        return;
    // No effect is going to tell the reveal when to show it.
    if (const auto reveal = engine::FindComponent<TreasureOpeningController>())
        reveal->ShowTreasure();
}

void NewGachaWidgetController::OnRevealComplete()
{
    // Stands before the test of `_gacha`, so the loop ends even if the gacha is gone. The exchange
    // forgets the handle, so a second call, or one from Pull before a sound began, passes NoSound.
    AudioManager::StopSound(std::exchange(_revealLoop, AudioManager::NoSound));
    if (!_gacha)
        return;
    GlobalTopBarController::ToggleTopBar(true, true);
    _gacha->Refresh();
    _gacha->ToggleGachaSelection(true);
    // The counterpart of StopMusic in OnBought.
    if (const auto audio = AudioManager::Instance())
        audio->ResumeLastMusicAudio();
}

}  // namespace UI
