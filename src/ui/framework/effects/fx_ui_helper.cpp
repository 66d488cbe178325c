/*
 * Translates rewards into the top bar's flying effects and starts them in list order.
 */
#include "ui/framework/effects/fx_ui_helper.h"

#include "base/log.h"
#include "ui/framework/windows/i_top_bar.h"

namespace UI::FXUIHelper {
FXFlyingType FlyingTypeOf(Consumables::Types type)
{
    switch (type) {
    case Consumables::Types::TeamXP:
        return FXFlyingType::PLAYER_XP;
    case Consumables::Types::SoftCurrency:
        return FXFlyingType::ESSENCE;
    case Consumables::Types::HardCurrency:
        return FXFlyingType::EMERALDS;
    default:
        return FXFlyingType::NONE;
    }
}

void PlayTopBarFlyFX(const List<Ptr<IConsumable>>& consumables)
{
    // Amounts play no part: two essence rewards ask for two flights, however large they are. A
    // list of `TeamXP`, `SoftCurrency` and an unmapped type starts `PLAYER_XP` and `ESSENCE`, and
    // logs the third.
    for (const Ptr<IConsumable>& consumable : consumables) {
        const FXFlyingType type = FlyingTypeOf(consumable->ConsumableType());
        if (type == FXFlyingType::NONE)
            base::LogInfo("Unhandled fly fx consumable type: {}", EnumName(consumable->ConsumableType()));
        else
            ITopBar::PlayFlyFX(type);
    }
}

}  // namespace UI::FXUIHelper
