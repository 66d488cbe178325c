/*
 * Turns a list of drops into lines of text and draws one such line in a cell. LinesOf gives a
 * currency as the range of its amounts, but adds up the cards of a rarity, and returns a Config
 * for each line. Init then draws a Config, choosing between the currency icon and the rarity gem
 * by its Rarity.
 */
#include "ui/screens/hub/store/cells/chest_amount_contents_cell.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/battle/companion_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/battle/cards/ability_ui_helper.h"
#include "ui/framework/assets/ui_manager.h"

#include <map>

namespace UI {
namespace {

using Consumables::Types;

struct Currency {
    Types Type;
    std::string_view TitleId;
    std::string_view Icon;
};

// The order of the rows is the order of the currency lines. Init finds its icon in the same table,
// so a currency added here is both listed and drawn.
constexpr Currency Currencies[] = {{Types::SoftCurrency, "ID_17_5_ESSENCEAMOUNT", "UI/CommonIcons/Currency/icon_sc"},
    {Types::HardCurrency, "ID_17_5_EMERALD_AMOUNT", "UI/CommonIcons/Currency/icon_hc"}};

/// Nothing for what is no card, or has no row.
std::optional<int> RarityOf(const ProductDrop& drop)
{
    // The type is tested before the lookup, so the key of a companion is not searched for among
    // the abilities.
    if (const auto ability = drop.Type == Types::Ability ? Tables()->Abilities->FindByPK(drop.Key) : nullptr)
        return ability->Rarity;
    if (const auto companion = drop.Type == Types::Companion ? Tables()->Companions->FindByPK(drop.Key) : nullptr)
        return companion->Rarity;
    return std::nullopt;
}

}  // namespace

void ChestAmountContentsCell::Describe(base::Type<ChestAmountContentsCell>& type)
{
    type.Base<ScrollViewCell>()
        .OptionalField("CurrencyIcon", &ChestAmountContentsCell::CurrencyIcon)
        .OptionalField("RarityIcon", &ChestAmountContentsCell::RarityIcon)
        .OptionalField("HeaderText", &ChestAmountContentsCell::HeaderText)
        .OptionalField("AmountText", &ChestAmountContentsCell::AmountText);
}

// Soft currency drops of 50, 200 and 100, with two card drops of 3 and 2 of the same rarity, give
// two lines: "50-200" for the currency and "x5" for the cards.
List<ChestAmountContentsCell::Config> ChestAmountContentsCell::LinesOf(const List<Ptr<ProductDrop>>& drops)
{
    List<Config> lines;
    for (const Currency& currency : Currencies) {
        const List<int> amounts
            = drops.FindAll([&](const auto& drop) { return drop->Type == currency.Type; }).Map([](const auto& drop) {
                  return drop->Quantity;
              });
        // A currency that does not occur gets no line. The check must also stay ahead of minmax,
        // which needs at least one element.
        if (amounts.IsEmpty())
            continue;
        const auto [least, most] = std::ranges::minmax(amounts);
        lines.Add({.ConsumableType = currency.Type,
            .Title = Localize(currency.TitleId),
            .Amount = FormatCurrencyAmount(least, most)});
    }

    // The map keeps its keys in ascending order, which is what puts the lowest rarity first.
    std::map<int, int> cardsByRarity;
    for (const auto& drop : drops) {
        if (const std::optional<int> rarity = RarityOf(*drop))
            cardsByRarity[*rarity] += drop->Quantity;
    }
    for (const auto& [rarity, cards] : cardsByRarity) {
        const std::string name = AbilityUIHelper::GetLocalizedRarity(rarity, ICardType::ABILITY);
        // Abilities and companions of one rarity share this line, and both go under the Ability
        // type.
        lines.Add(
            {Types::Ability, rarity, Format(Localize("ID_17_5_MIN_RARITY_CARD_AMOUNT"), name), Format("x{0}", cards)});
    }
    return lines;
}

std::string ChestAmountContentsCell::FormatCurrencyAmount(int min, int max)
{
    return min == max ? std::to_string(min) : Format("{0}-{1}", min, max);
}

void ChestAmountContentsCell::Init(const Config& config)
{
    if (HeaderText)
        HeaderText->SetText(config.Title);
    if (AmountText)
        AmountText->SetText(config.Amount);
    // A cell that lacks either icon shows its texts alone.
    if (!CurrencyIcon || !RarityIcon)
        return;

    const bool isAboutCards = config.Rarity > 0;
    // Both icons are set each time, so a cell that gets a new Config does not keep the icon of the
    // previous one.
    CurrencyIcon->Object()->SetActive(!isAboutCards);
    RarityIcon->Object()->SetActive(isAboutCards);
    if (isAboutCards)
        return RarityIcon->Init(config.Rarity);
    for (const Currency& currency : Currencies) {
        if (currency.Type == config.ConsumableType)
            CurrencyIcon->SetSprite(UIManager::LoadSprite(currency.Icon));
    }
}

}  // namespace UI
