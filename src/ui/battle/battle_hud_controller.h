#pragma once

#include "engine/scene/component.h"

class AbilityController;

namespace UI {

/// The screen of a battle: the hand, the meters and the turn ribbon.
class BattleHudController : public Component {
public:
    bool IsAbilityReady(const Ref<AbilityController>& ability) const;
    bool AreAbilitiesReadyToClick() const;
    bool IsAbilitySelectable(std::string_view abilityID) const;
    /// Plays the card as a touch would.
    void SelectCard(const Ref<AbilityController>& ability, bool autoSelected);
    void SwapAbilityCard(const Ref<AbilityController>& prevAbility, const Ref<AbilityController>& newAbility);
    void UpdateAutoFightText();
    void ToggleDisplay(bool shown);
};

}  // namespace UI
