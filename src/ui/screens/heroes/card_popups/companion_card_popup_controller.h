/*
 * Declares the companion version of the card popup, which also listens to its tabs and to status
 * updates from battle. One Init takes a card and the other an actor; both settle the companion
 * before the base popup is set up. The tab callbacks keep _currentState in step with what is on
 * screen.
 */
#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/model/heroes/companion.h"
#include "ui/battle/i_battle_info_popup.h"
#include "ui/framework/widgets/buttons/tabs_controller.h"
#include "ui/screens/heroes/card_popups/card_popup_controller.h"

namespace UI {

class CharacterStatScrollview;
class CompanionAbilitiesScrollView;
class StatsDisplayController;

/// The popup of a companion: its abilities, its statistics and, in battle, the effects on it.
class CompanionCardPopupController : public CardPopupController,
                                     public IActorInfoPopup,
                                     public ITabsControllerListener {
public:
    /// In the order of the tabs.
    enum class PopupState { Description, Stats, StatusEffects };

    static void Describe(base::Type<CompanionCardPopupController>& type);

    void Init(Ptr<ICard> cardData, bool battleMode, CardCallback onUpdated, CardMode cardMode) override;
    /// For a companion of either side of a running battle.
    void Init(const Ref<ActorController>& actor) override;
    // Sets up the layout used outside battle; needs _companion to be set.
    void SetupPopup();
    void UpdateStatus() override;
    void OnTabBecameActive(int index) override;
    void OnTabEnterBackground(int index) override;
    void OnClickClose() override;

protected:
    void ChangeToPreviewLayout() override;
    void OnCardUpdated() override;

private:
    void BattleSetup(const Ref<ActorController>& actor);
    void UpdateCompanionPopup(bool animate);
    void ShowStats(const Ptr<Character>& character, int level, int nextLevel, bool animate);
    void ToggleObjsHiddenInStatusEffectTab(bool visible);

    // The member has the same name as its type, hence the leading :: on the type.
    Ref<::TabsController> TabsController;
    Ref<CharacterStatScrollview> CompanionScrollViewController;
    Ref<CompanionAbilitiesScrollView> CompanionAbilityScrollViewController;
    Ref<StatsDisplayController> CompanionStatsDiplayController;
    Ref<engine::RectTransform> StatsRectTransform;
    // Hidden while the effects tab is open and shown again when it goes to the background.
    List<Ref<SceneObject>> HideInStatusEffectTab;
    Ptr<Companion> _companion;
    // Decides whether UpdateStatus redraws anything.
    PopupState _currentState = PopupState::Description;
};

}  // namespace UI

using UI::CompanionCardPopupController;
