/*
 * Holds the shared rules for showing store products: what a product counts as, how its price is
 * worded, and how its picture, promo text, timer or item card is drawn. The functions keep no
 * state of their own; they read the catalogue, the constants and the player's data, and write to
 * the widgets passed in. A catalogue icon may name a card in place of an image, which ShowPicture
 * sorts out. ContentsOf is the exception among the queries, as it may change the product it is
 * given.
 */
#include "ui/screens/hub/store/product_display.h"

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "client/data/constants/character_id.h"
#include "client/data/constants/data_constants.h"
#include "client/data/consumables.h"
#include "client/data/localization/localize.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/constant_data.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "progression/currency_text.h"
#include "progression/products_manager.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/battle/heroes/character_card.h"
#include "ui/battle/rewards/reward_display.h"
#include "ui/battle/rewards/treasure_summary_widget_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"

namespace UI::ProductDisplay {
namespace {

using Consumables::Types;

// An icon path containing this names a card to draw, not a sprite to load.
constexpr std::string_view CardMarker = "show_card:";

void ShowNamedCard(const std::string& iconPath, const Ref<AbilityCardView>& card)
{
    // The id is what follows the first colon, up to the next one if there is one: "show_card:abc"
    // gives "abc". The caller has already found the marker, whose own colon ensures there is a
    // second piece.
    const std::string id = base::Split(iconPath, ':')[1];
    if (id.empty())
        return base::LogError("Invalid icon format:{}", iconPath);
    // The icon does not say which kind of card it means, so an id unknown to the ability table is
    // taken for a companion.
    const Types type = Tables()->Abilities->FindByPK(id) ? Types::Ability : Types::Companion;
    card->Init(RewardDisplay::CardOf(*New<ProductDrop>(type, id, 1)), CardMode::STORE);
}

// Prefers the player's own hero, with its real progress; one not yet owned is made up at the
// player's level.
Ptr<Character> HeroOf(const std::string& id)
{
    const Ptr<Character> own = CharacterManager::Instance()->GetCharacterByID(id);
    return own ? own : Character::CreateById(id, CurrentPlayer::Level());
}

}  // namespace

// Never returns empty, so callers may read the result untested; a product without an entry gets a
// blank one.
Ptr<CatalogData> EntryOf(const Ptr<Product>& product)
{
    const Ptr<CatalogData> entry = product->GetCatalogData();
    return entry ? entry : New<CatalogData>();
}

bool IsVideo(std::string_view category)
{
    return category == EnumName(ProductsManager::ProductCategory::VIDEO_AD);
}

bool IsBundle(const Ptr<Product>& product)
{
    // Only the number of entries counts: five of one item in a single entry is no bundle, two
    // entries are.
    return product->FeaturedItems.Count() > 1;
}

Ptr<ProductDrop> SoleCurrency(const Ptr<Product>& product)
{
    // A club card is ruled out even if its one item is a currency, and so is a product with two
    // currencies.
    if (product->ClubCard || product->FeaturedItems.Count() != 1)
        return {};
    const Ptr<ProductDrop> item = product->FeaturedItems.front();
    return Consumables::IsCurrency(item->Type) ? item : nullptr;
}

const List<Ptr<ProductDrop>>& ContentsOf(const Ptr<Product>& product)
{
    const std::string recipe
        = Tables()->Constants->GetStringConstant(ConstantsManager::DataConstants::JACK_RECIPE_ITEM_REF_KEY);
    // Items are taken by reference, so the swap of the recipe for the character it stands for is
    // written into the product itself and remains for later readers. With no recipe id configured,
    // nothing is replaced.
    for (Ptr<ProductDrop>& item : product->FeaturedItems) {
        if (!recipe.empty() && item->GetID() == recipe)
            item = New<ProductDrop>(Types::Character, ConstantsManager::CharacterID::JACK, 1);
    }
    return product->FeaturedItems;
}

std::string BuyLabel(const std::string& price)
{
    return Format(Localize("ID_BUTTON_BUY_WITH_CURRENCY"), price);
}

std::string BuyLabel(const Ptr<Product>& product)
{
    // These two show their price even while a free token would pay.
    const Types currency = product->CurrencyType;
    if (currency == Types::HardCurrency || currency == Types::SoftCurrency)
        return BuyLabel(CurrencyText::Price(currency, product->Price));
    // Other currencies leave the wording of the price to the products manager.
    return BuyLabel(ProductsManager::FormatPrice(product));
}

void ShowPicture(const CatalogData& entry, const Ref<engine::Image>& icon, const Ref<SceneObject>& cardHolder,
    const Ref<AbilityCardView>& card)
{
    const std::string path = entry.GetIconPath();
    const bool namesCard = base::Contains(path, CardMarker);
    // Set both ways, so a cell reused for a plain image hides the card it showed before.
    if (cardHolder)
        cardHolder->SetActive(namesCard);
    if (namesCard && card)
        ShowNamedCard(path, card);
    if (!icon)
        return;
    // No sprite is loaded for a card or for an entry without an icon. The image is then hidden and
    // its old sprite cleared, so nothing is left over from an earlier product.
    const auto sprite = namesCard || entry.Icon.empty() ? nullptr : UIManager::LoadSprite(path);
    icon->Object()->SetActive(sprite != nullptr);
    icon->SetSprite(sprite);
}

void ShowCardAsPicture(const Ref<AbilityCardView>& card)
{
    // Matched by object name: a part renamed in the card's template is skipped without any message
    // and stays visible.
    static constexpr std::string_view Words[] = {"NameScroll", "LevelText", "PowerText", "Cost", "AbilityProgressBar",
        "EquippedContainer", "NewLabelObj", "InStoreBanner", "InventoryCountObj"};
    for (const std::string_view name : Words) {
        if (const Ref<SceneObject> part = card->Object()->FindDescendant(name)) {
            // Faded rather than switched off, which the card does to some of them as it refreshes.
            const auto group = part->GetOrAddComponent<engine::CanvasGroup>();
            // Zero alpha hides the part but does not stop it taking taps, so that is turned off as
            // well.
            group->Alpha = 0;
            group->BlocksHits = false;
        }
    }
}

void ShowPromoText(const CatalogData& entry, const Ref<SceneObject>& holder, const Ref<engine::Text>& text)
{
    // The holder depends on the raw description, so an entry without one leaves no empty frame.
    if (holder)
        holder->SetActive(!entry.ProductDesc.empty());
    if (text)
        text->SetText(entry.GetLocalizedProductDesc());
}

void ShowOfferTimer(const Ptr<Product>& product, const Ref<TimerWidgetController>& timer, const Delegate<>& onEnd)
{
    // Zero means the offer has no end: the timer is hidden and never started, so `onEnd` does not
    // run.
    timer->Object()->SetActive(product->ExpiresAt > 0);
    if (product->ExpiresAt > 0)
        timer->Init(product->ExpiresAt, onEnd, true);
}

ItemCard CreateItemCard(const Ptr<IConsumable>& item, const Ref<SceneObject>& container, Lettering lettering)
{
    ItemCard made{RewardDisplay::CreateCard(*item, container)};
    // The caller gets an empty `Object` when no card could be made, and should test it before use.
    if (!made.Object)
        return made;

    // The kind of item decides what is filled in. `Card` is set for cards alone, so it stays empty
    // for heroes and treasures. An object with none of these components is returned just as it was
    // created.
    if (RewardDisplay::IsCard(*item)) {
        made.Card = RewardDisplay::CardOf(*item);
        made.Object->GetComponentInChildren<AbilityCardView>()->Init(made.Card, CardMode::STORE);
    } else if (const auto hero = made.Object->GetComponent<CharacterCard>()) {
        hero->Init(HeroOf(item->GetID()));
    } else if (const auto widget = made.Object->GetComponent<TreasureSummaryWidgetController>()) {
        widget->Init(New<TreasureConfig>(item));
        // Comes after Init, so that the widget's setup cannot bring the quantity back.
        widget->ShowQuantity(false);
        if (lettering == Lettering::Small)
            widget->SetSmallDescriptionText();
    }
    return made;
}

}  // namespace UI::ProductDisplay
