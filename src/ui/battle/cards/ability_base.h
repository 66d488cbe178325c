#pragma once

#include "client/data/model/heroes/i_card.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"

#include <array>

class UIAudioController;

namespace UI {

class StatusIconController;
class UICard;

/// The base of every card widget. It loads the face that suits its card, fills it, knows whether the card is new or
/// can be upgraded, and opens its popup. The face scales itself to the widget's rectangle.
class AbilityBase : public Component {
public:
    enum class CardStates { ACTIVE, INACTIVE, NEW, UPGRADEABLE, NONE };
    /// Where the widget is shown.
    enum class CardMode { LOADOUT, PREVIEW, PRE_BATTLE, BATTLE, STORE, STORE_POPUP, GACHA, DONATION_REQUEST };

    static void Describe(base::Type<AbilityBase>& type);
    /// Faces load on first use, so there is nothing to do ahead.
    static void Preload() {}

    /// May be called again with any card; the face is kept while the type of card stays the same.
    virtual void Init(Ptr<ICard> iCardData, CardMode cardMode);
    virtual void OnCardUpdate(Ptr<ICard> ability);
    virtual void Refresh();
    void SetCardState(CardStates state);

    virtual std::string GetPowerText();
    void UpdatePowerText(const std::string& overrideText = {});
    std::string GetPowerIconInlineText() const;
    Color GetRarityColor() const;
    void ToggleNewState(bool isNew);
    void ToggleNewBadge(bool on) { ToggleNewState(on); }

    /// Never outside the loadout and the pre-battle screens.
    bool IsCardUpgradeable() const;
    bool IsCardNew() const { return _iCardData->IsNew(); }
    bool TeamHasEnoughLevelToUpgrade() const;
    bool HasEnoughDuplicatesToUpgrade() const;
    bool IsMaxLevel() const { return _iCardData->Level() >= _iCardData->MaxLevel(); }
    /// Companions belong to no hero, and always count as unlocked.
    bool CharacterUnlocked() const;

    /// As a touch does: unless the tutorial forbids it, the card stops being new and its popup opens.
    virtual void ShowCardPopup();
    void OpenPopup();

    Ptr<ICard> GetCardData() const { return _iCardData; }
    CardStates GetCardState() const { return _currentCardState; }
    bool GetIsUnlocked() const { return _isUnlocked; }
    std::string GetCardName() const { return _iCardData->LocalizedName(); }
    int GetRequiredDuplicatesForNextLevel() const { return _requiredDuplicatesForNextLevel; }
    CardMode GetCardMode() const { return _cardMode; }
    void SetCardMode(CardMode mode) { _cardMode = mode; }
    void AllowInput(bool allow) { _allowInput = allow; }
    void HidePopupExtras(bool hide) { _hideExtrasInPopup = hide; }

protected:
    static bool InBattleMode();

    void OnEnabled() override;
    void OnDisabled() override { _currentCardState = CardStates::NONE; }

    virtual void SetUpProperties();
    virtual void SetUpStaticViewElements();
    virtual void RefreshViewElements() { UpdatePowerText(); }
    virtual void SetCardStateActive() = 0;
    virtual void SetCardStateInactive() = 0;
    virtual void SetCardStateNew() = 0;
    virtual void SetCardStateUpgradeable() = 0;
    virtual void UpdateStatusGroup();

    /// The card's power, and in green, after `between`, what an upgrade would add.
    std::string PowerWithGain(std::string_view between = " ") const;
    void PlayStateClip(std::string_view clip) const;
    /// The tutorial listens to the plain button beside this component, if there is one.
    void ReportClickToTutorial() const;

    Ref<UIAudioController> _AudioController;
    Ref<UICard> _uiCardView;
    Ptr<ICard> _iCardData;
    CardMode _cardMode = CardMode::LOADOUT;
    bool _allowInput = true;
    float _heldTime = 0;
    /// How long a hold takes to open the popup.
    float _actionTime = 0.5f;
    int _requiredDuplicatesForNextLevel = 0;
    bool _isUnlocked = false;
    int _initialPowerValue = 0;

private:
    void ReplaceFace(ICardType cardType);
    void GenerateStatusIconContainers();
    void UpdateCardStateInternal();
    void ShowCost();
    void UpdateStoreBanner();

    Ref<SceneObject> _UICardContainer;
    CardStates _currentCardState = CardStates::NONE;
    Ref<SceneObject> _statusGroup;
    std::array<Ref<StatusIconController>, 3> _statusIconControllers;
    bool _hideExtrasInPopup = false;
};

}  // namespace UI

using UI::AbilityBase;
using CardMode = UI::AbilityBase::CardMode;
