#pragma once

#include <string>

/// Hears which card the player has played on the HUD.
class IBattleHUDInputListener {
public:
    virtual ~IBattleHUDInputListener() = default;

    virtual void OnAbilitySelected(const std::string& id) = 0;
};
