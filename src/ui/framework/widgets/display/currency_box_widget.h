#pragma once

#include "client/data/consumables.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

/// An amount beside the icon of its currency. A type that is neither essence nor prisms counts as emeralds.
class CurrencyBoxWidget : public Component {
public:
    static void Describe(base::Type<CurrencyBoxWidget>& type);

    /// With `FollowsPlayer`, it shows the player's `Currency` whenever the statistics change.
    void OnEnabled() override;
    void OnDisabled() override;

    void ShowCurrency(Consumables::Types currencyType, const std::string& amount);
    /// Shows how much of it the player has.
    void ShowUserCurrency(Consumables::Types currencyType);

    Ref<engine::Image> CurrencyIcon;
    Ref<engine::Text> CurrencyAmount;
    bool FollowsPlayer = false;
    Consumables::Types Currency = Consumables::Types::SoftCurrency;

private:
    void OnStatsUpdated();
};

}  // namespace UI

using UI::CurrencyBoxWidget;
