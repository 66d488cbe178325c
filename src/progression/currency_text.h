#pragma once

#include "client/data/i_consumable.h"

/// Currencies in running text.
namespace CurrencyText {

/// The markup of the currency's inline sprite; empty for a type that has none.
std::string Icon(Consumables::Types currency);
/// The icon, then the amount without trailing zeros.
std::string Price(Consumables::Types currency, float amount);
/// The same with a blank between them.
std::string Spaced(Consumables::Types currency, float amount);

}  // namespace CurrencyText
