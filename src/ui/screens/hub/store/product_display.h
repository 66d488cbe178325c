#pragma once

#include "base/delegate.h"
#include "client/data/model/heroes/i_card.h"
#include "client/data/model/store/product.h"
#include "client/data/tables/store/catalog_data.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Image;
class Text;
}

namespace UI {
class AbilityCardView;
class TimerWidgetController;
}

/// What the cells, pages and popups that show a product have in common.
namespace UI::ProductDisplay {

/// A blank one for a product that the catalogue lacks.
Ptr<CatalogData> EntryOf(const Ptr<Product>& product);
/// Whether products of that category are paid for by watching a video.
bool IsVideo(std::string_view category);
bool IsBundle(const Ptr<Product>& product);
/// Its one featured item, if that is a currency and the product no subscription.
Ptr<ProductDrop> SoleCurrency(const Ptr<Product>& product);
/// The featured items, in which a hero first takes the place of his recipe.
const List<Ptr<ProductDrop>>& ContentsOf(const Ptr<Product>& product);
/// "Buy" and the price.
std::string BuyLabel(const std::string& price);
std::string BuyLabel(const Ptr<Product>& product);

/// The entry's icon, or the card that an icon of the form "show_card:ID" names. The icon and the holder may be absent.
void ShowPicture(const CatalogData& entry, const Ref<engine::Image>& icon, const Ref<SceneObject>& cardHolder,
    const Ref<AbilityCardView>& card);
/// The holder is hidden when the entry has nothing to say. Both may be absent.
void ShowPromoText(const CatalogData& entry, const Ref<SceneObject>& holder, const Ref<engine::Text>& text);
/// The timer is hidden for an offer that does not end.
void ShowOfferTimer(const Ptr<Product>& product, const Ref<TimerWidgetController>& timer, const Delegate<>& onEnd);

/// An item as a card of its kind.
struct ItemCard {
    Ref<SceneObject> Object;
    Ptr<ICard> Card;  ///< Only for an ability or a companion.
};

/// Leaves out the words of a card's face and what carries them (its name's ribbon, level, power, cost, bar and tags),
/// for a card drawn too small to read them. They stay out when the card shows them again.
void ShowCardAsPicture(const Ref<AbilityCardView>& card);

enum class Lettering { Usual, Small };

/// Makes and fills the item's card, which shows no amount.
ItemCard CreateItemCard(const Ptr<IConsumable>& item, const Ref<SceneObject>& container, Lettering lettering);

}  // namespace UI::ProductDisplay
