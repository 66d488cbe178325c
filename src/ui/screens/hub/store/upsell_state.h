#pragma once

namespace UI {

/// What the shortfall popup offers: essence for emeralds, or the way to the store's emeralds.
enum class UpsellState { UseOtherCurrency, BuyHardCurrency };

}  // namespace UI

using UI::UpsellState;
