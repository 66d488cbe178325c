#pragma once

#include "base/ordered_map.h"
#include "client/data/model/heroes/character.h"
#include "progression/chests/treasure_opening_config.h"
#include "ui/battle/rewards/team_xp.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class AbilityCardView;
class AbilityRarityGem;
class ProgressBarWidgetController;

/// Reveals the rewards of one opening, a card to a tap. The caches hold them all already, so every count that it shows
/// is what the player owns less what is still to come. Open it with `RewardChestUtility::ShowTreasureOpenScreen`.
class TreasureOpeningController : public WindowController {
public:
    using TreasureOpeningConfig = ::TreasureOpeningConfig;

    struct ItemQuantity {
        int Original = 0;  ///< The count before the current reward.
        int Received = 0;  ///< In the rewards that are not counted in yet.
    };

    /// With the name of its type, the key of a reward that has no id.
    static constexpr auto TREASURE_CURRENCY_PREFIX = "qel_currency_";

    static void Describe(base::Type<TreasureOpeningController>& type);

    /// A window shows one opening only.
    void Init(const Ptr<TreasureOpeningConfig>& config);
    void OnTapScreen() { _screenTapped = true; }
    void OnPressSkip();
    /// Brings up the card of the current reward. Effects call it by name.
    void ShowTreasure();

    Ref<SceneObject> SkipButton;
    Ref<SceneObject> TreasureContainer;
    /// Has the states "Play", "Idle" and "Refresh".
    Ref<engine::Animator> RevealAnimator;
    Ref<engine::Text> OpeningHeaderText;
    Ref<engine::Animator> PullCountAnimator;
    Ref<engine::Text> PullCountText;
    Ref<SceneObject> AbilityLayout;
    Ref<engine::Text> AbilityAffinityText;
    Ref<engine::Text> AbilityRarityText;
    Ref<engine::Image> AbilityRarityBanner;
    Ref<UI::AbilityRarityGem> AbilityRarityGem;
    Ref<engine::Text> AbilityTargetTypeText;
    Ref<engine::Text> AbilityDescriptionText;
    Ref<SceneObject> ItemLayout;
    Ref<engine::Image> ItemIcon;
    Ref<engine::Text> ItemCount;
    Ref<engine::Animator> ItemCountAnimator;
    Ref<SceneObject> TeamXpLayout;
    Ref<engine::Text> TeamXpLvlText;
    Ref<ProgressBarWidgetController> TeamXpBar;
    Ref<SceneObject> SkipAllButton;

private:
    static constexpr float _totalAnimTimeForItemCount = 0.5f;

    static bool IsNewCard(const IConsumable& reward);
    const IConsumable& Reward() const { return *_currentTreasure->Treasure(); }
    int& CardsToCome(const IConsumable& reward);
    ItemQuantity& ItemTally(const IConsumable& reward);

    // The course of the reveal.
    void CheckTreasuresReceived();
    bool MaySkipAll() const;
    Routine PlayReveal();
    void BringUp(int index);
    Routine AwaitCard();
    bool TakeTap() { return std::exchange(_screenTapped, false); }
    void Complete() const;
    void ShowTreasureSummary(Action onOpen);
    void CheckRMAConditions() const;

    // What each kind of reward looks like.
    void ShowCard(const Ref<SceneObject>& card);
    void ShowHero(const Ref<SceneObject>& card);
    void ShowTeamXp(const Ref<SceneObject>& card);
    void ShowItem(const Ref<SceneObject>& card);
    void ShowRarity(int rarity);
    void SetTreasureLocalizedText(bool isNewAbility, const ICard& cardData);
    void SetCharacterLocalizedText(const Character& character);
    void SetCardBar();
    void SetXpBar(const TeamXp& standing);

    // What moves once the card is up.
    Routine RevealAnimations();
    Routine AnimateReceivedAbility();
    Routine AnimateIventoryNumbers(int startAmount, int targetAmount);
    Routine AnimateTeamXp();
    Routine GrowXpBar(TeamXp target);
    void SkipReveal();
    /// Leaves the current reward in its final state, and takes it off what is still to come.
    void CountIn();

    Ptr<TreasureOpeningConfig> _config;
    List<Ptr<TreasureConfig>> _treasures;
    Ptr<TreasureConfig> _currentTreasure;
    Ref<AbilityCardView> _currentCardView;
    bool _isShown = false;
    bool _waitForFX = true;
    bool _waitForAnim = false;
    bool _isBarGrowing = false;
    bool _isNewAbility = false;
    bool _screenTapped = false;
    bool _initialized = false;
    OrderedMap<std::string, int> _abilitiesReceivedById;
    OrderedMap<std::string, int> _companionsReceivedById;
    OrderedMap<std::string, ItemQuantity> _itemsReceivedById;
    RoutineHandle _cardReveal;
    RoutineHandle _revealAnimations;
};

}  // namespace UI

using UI::TreasureOpeningController;
