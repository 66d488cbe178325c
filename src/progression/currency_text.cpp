#include "progression/currency_text.h"

#include "base/format.h"
#include "client/data/constants/ui_constants.h"

namespace CurrencyText {

std::string Icon(Consumables::Types currency)
{
    using enum Consumables::Types;
    using namespace ConstantsManager::CM;
    constexpr int InlinePrism = 4;
    constexpr std::pair<Consumables::Types, int> Sprites[]
        = {{SoftCurrency, INLINE_CURRENCY_SOFT}, {HardCurrency, INLINE_CURRENCY_HARD}, {PrismCurrency, InlinePrism}};
    for (const auto& [type, index] : Sprites) {
        if (type == currency)
            return Format(INLINE_CURRENCY_TEXT, index);
    }
    return {};
}

std::string Price(Consumables::Types currency, float amount)
{
    return Icon(currency) + Format("{0}", amount);
}

std::string Spaced(Consumables::Types currency, float amount)
{
    const std::string icon = Icon(currency);
    return icon + Format(icon.empty() ? "{0}" : " {0}", amount);
}

}  // namespace CurrencyText
