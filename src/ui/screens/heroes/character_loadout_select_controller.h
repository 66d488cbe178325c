#pragma once

#include "client/data/model/heroes/character.h"
#include "engine/scene/component.h"

namespace UI {

class AbilityCardButton;
class CharacterDisplayInfoController;
class SelectCharacterButtonsController;

/// The strip of a screen before a battle: it picks the hero, and shows their companions and cards, which can be
/// upgraded from here.
class CharacterLoadoutSelectController : public Component {
public:
    using HeroCallback = std::function<void(Ptr<Character>)>;

    static void Describe(base::Type<CharacterLoadoutSelectController>& type);

    /// Runs after each pick, and once at the start for the hero who is selected already.
    void RegisterCharacterSelectedAction(HeroCallback onSelected) { _onSelected = std::move(onSelected); }
    void UnregisterCharacterSelectedAction() { _onSelected = {}; }
    void Refresh();

    Ref<CharacterDisplayInfoController> CharacterDisplayController;
    Ref<UI::SelectCharacterButtonsController> SelectCharacterButtonsController;

protected:
    void OnStarted() override;

private:
    void OnHeroSelected(const Ptr<Character>& hero);
    void ShowCompanions(const Ptr<Character>& hero);
    void ShowAbilities(const Ptr<Character>& hero);
    void CardPopupEnabled() { AllowCardInput(false); }
    void CardPopupDisabled();
    void AllowCardInput(bool allow);
    void UpdateCharacterMight();
    void PlayMightPulse();

    Ref<SceneObject> BasicAbilityContainer;
    Ref<SceneObject> TopAbilitiesContainer;
    Ref<SceneObject> BottomAbilitiesContainer;
    List<Ref<AbilityCardButton>> CompanionCards;
    List<Ref<AbilityCardButton>> _visibleAbilities;
    HeroCallback _onSelected;
    /// The pulse waits until the card's popup no longer hides it.
    bool _mightHasGrown = false;
};

}  // namespace UI

using UI::CharacterLoadoutSelectController;
