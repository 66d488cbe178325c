#pragma once

#include "client/data/model/heroes/character.h"
#include "ui/battle/cards/i_loadout_screen.h"
#include "ui/screens/heroes/spellbook/book_hud_base_controller.h"
#include "ui/screens/heroes/spellbook/equip_loadout_tray_controller.h"

class BookAbilitiesLayoutController;

namespace engine {
class Animator;
class ClipPlayer;
class Image;
class Text;
}

namespace UI {

class AbilityLoadoutCharacterButtonController;
class ButtonBaseController;
class ProgressBarWidgetController;

/// The screen over the spellbook, where each hero's cards and companions are chosen. Changes go into the cached heroes
/// at once, and to the server when the player leaves.
class EquipLoadoutController : public BookHudBaseController, public ILoadoutScreen {
public:
    enum class EquipMode { Ability, Companion };
    using SlotConfig = EquipLoadoutTrayController::SlotConfig;
    using HeroButton = Ref<AbilityLoadoutCharacterButtonController>;

    static void Describe(base::Type<EquipLoadoutController>& type);

    Ptr<Character> SelectedCharacter() const { return _selectedCharacter; }
    EquipMode GetCurrentEquipMode() const { return _currentMode; }
    void SelectCharacter(const Ptr<Character>& character, const HeroButton& button, bool loadLastPage);
    /// Locked heroes too. Going back opens the hero's last spread.
    void JumpToCharacter(bool next);
    /// The hero's list has been rewritten.
    void UpdateCharacter(bool upgrade);

    // For the pages. Positions are world points on the main canvas.

    bool IsAbilityEquippable(const Ptr<ICard>& card) const { return _currentTrayController->IsAbilityEquippable(card); }
    bool IsAbilityEquipped(const Ptr<ICard>& card) const { return _currentTrayController->IsAbilityEquipped(card); }
    bool IsPositionNearTray(Vec3 position) const;
    void PreviewEquip(Vec3 position);
    void OnCardReleased(const Ref<SceneObject>& card, Vec3 position, const Ptr<ICard>& ability);
    void OnAbilityUpdated(const std::string& id, const Ptr<ICard>& card, bool upgrade);
    /// Blocks or frees the tray and the buttons.
    void ToggleAbilityInput(bool held, const Ref<AbilityBase>& origin);

    void OnAbilityButtonHeld(bool held, const Ref<AbilityBase>& origin) override;
    void OnTrayAbilityUpdated(const std::string& id, Ptr<ICard> card, bool upgrade) override;

    void SetEquipAbilityMode() { SwitchTo(EquipMode::Ability); }
    void SetEquipCompanionMode() { SwitchTo(EquipMode::Companion); }
    void OnPrevPage();
    void OnNextPage();
    void OnAccept();
    void OnClickShop();

protected:
    void SetUpBookLayout(std::function<void()> onReady) override;
    void OnDestroyed() override { StopAnyAudioLoops(); }

private:
    static constexpr int NoSound = -1;

    static void SaveLoadouts();

    void ListenToCards();
    void CreateHeroButtons();
    void CreatePages();
    int SelectedIndex() const;
    void SwitchTo(EquipMode mode);
    void SetEquipMode(EquipMode mode);
    void ValidateArrows();
    void UpdateCharacterInfo();
    void UpdatePlayerXP();
    void UpdateCharacterMight(bool playPulse);
    void PlayMightPulse();

    void OnCardDragged();
    void OnCardDragEnded();
    void StopAnyAudioLoops();
    void PopupEnabled();
    void PopupDisabled();
    void OnCardUpdateEvent();

    Ref<engine::Animator> HudAnimator;
    Ref<SceneObject> SelectCharacterContainer;
    Ref<ButtonBaseController> AcceptButton;
    Ref<ButtonBaseController> LeftArrowButton;
    Ref<ButtonBaseController> RightArrowButton;
    Ref<ButtonBaseController> AffinityButton;
    Ref<engine::Image> HeroAffinityIcon;
    Ref<engine::Text> HeroNameText;
    Ref<engine::Text> HeroLevelText;
    Ref<engine::Text> HeroMightText;
    Ref<ProgressBarWidgetController> ExpProgressBar;
    /// Shown during a drag. All below its top edge and between its sides counts as near the tray.
    Ref<SceneObject> TrayGlow;
    Ref<engine::ClipPlayer> MightPulse;
    Ref<EquipLoadoutTrayController> _abilityTray;
    Ref<EquipLoadoutTrayController> _companionTray;
    Ref<ButtonBaseController> AbilityTabButton;
    Ref<ButtonBaseController> CompanionTabButton;
    Ref<SceneObject> CompanionWarning;
    /// Hidden until the tutorial has brought in the companions.
    Ref<SceneObject> TabGroupMask;

    Ref<EquipLoadoutTrayController> _currentTrayController;
    Ref<BookAbilitiesLayoutController> _layoutController;
    List<HeroButton> _characterButtonControllers;
    Ptr<Character> _selectedCharacter;
    bool _cardPopupOpen = false;
    /// The pulse waits until the card's popup no longer hides it.
    bool _mightHasGrown = false;
    EquipMode _currentMode = EquipMode::Ability;
    int dragAudioInstance = NoSound;
};

}  // namespace UI

using UI::EquipLoadoutController;
