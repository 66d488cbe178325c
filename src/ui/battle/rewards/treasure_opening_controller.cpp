/*
 * Runs an opening from its configuration to its end. `Init` filters and sorts the rewards, sums up
 * what is still to come for each id and starts `PlayReveal`, which brings up one reward at a time
 * and waits for a tap before the next. `_waitForFX` holds that routine until the card is up, and
 * `_waitForAnim` until its numbers have settled. The end is either the summary window, which takes
 * over the completion callback, or closing and calling it here. The skip button stops the routine
 * and goes straight to that end.
 */
#include "ui/battle/rewards/treasure_opening_controller.h"

#include "app/rating/rate_my_app_util.h"
#include "base/keep.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/model/heroes/companion.h"
#include "core/game_events_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fx/listeners/fx_treasure_listener.h"
#include "progression/character_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/battle/rewards/level_up_popup_controller.h"
#include "ui/battle/rewards/reward_display.h"
#include "ui/battle/rewards/treasure_summary_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

namespace {

namespace CM = ConstantsManager::CM;
using Consumables::Types;

/// 0 for what is no card, and for a card without a row.
int RarityOf(const IConsumable& reward)
{
    if (reward.ConsumableType() == Types::Ability) {
        const auto row = Tables()->Abilities->FindByPK(reward.GetID());
        return row ? row->Rarity : 0;
    }
    // The companion table is searched for other kinds too. The type check keeps an item whose id
    // happens to match a row at 0.
    const auto row = Tables()->Companions->FindByPK(reward.GetID());
    return row && reward.ConsumableType() == Types::Companion ? row->Rarity : 0;
}

/// The best comes last.
std::pair<int, int> PlaceInReveal(const Ptr<TreasureConfig>& treasure)
{
    // Pairs compare by kind first and by rarity second: an ability of rarity 2 at {3, 2} comes
    // before one of rarity 4 at {3, 4}, and both come before a hero at {4, 0}. Kinds without a
    // case, companions and currencies among them, share {0, 0} and open the reveal.
    const IConsumable& reward = *treasure->Treasure();
    switch (reward.ConsumableType()) {
    case Types::Recipe:
        return {1, 0};
    case Types::Gem:
        return {2, 0};
    case Types::Ability:
        return {3, RarityOf(reward)};
    case Types::Character:
        return {4, 0};
    default:
        return {0, 0};
    }
}

}  // namespace

// The strings are the names used from outside, as when an effect calls `ShowTreasure`, so they
// must stay when a member is renamed.
void TreasureOpeningController::Describe(base::Type<TreasureOpeningController>& type)
{
    using Self = TreasureOpeningController;
    type.Base<WindowController>()
        .OptionalField("SkipButton", &Self::SkipButton)
        .Field("TreasureContainer", &Self::TreasureContainer)
        .Field("RevealAnimator", &Self::RevealAnimator)
        .Field("OpeningHeaderText", &Self::OpeningHeaderText)
        .Field("PullCountAnimator", &Self::PullCountAnimator)
        .Field("PullCountText", &Self::PullCountText)
        .Field("AbilityLayout", &Self::AbilityLayout)
        .Field("AbilityAffinityText", &Self::AbilityAffinityText)
        .Field("AbilityRarityText", &Self::AbilityRarityText)
        .Field("AbilityRarityBanner", &Self::AbilityRarityBanner)
        .Field("AbilityRarityGem", &Self::AbilityRarityGem)
        .Field("AbilityTargetTypeText", &Self::AbilityTargetTypeText)
        .Field("AbilityDescriptionText", &Self::AbilityDescriptionText)
        .Field("ItemLayout", &Self::ItemLayout)
        .Field("ItemIcon", &Self::ItemIcon)
        .Field("ItemCount", &Self::ItemCount)
        .Field("ItemCountAnimator", &Self::ItemCountAnimator)
        .Field("TeamXpLayout", &Self::TeamXpLayout)
        .Field("TeamXpLvlText", &Self::TeamXpLvlText)
        .Field("TeamXpBar", &Self::TeamXpBar)
        .Field("SkipAllButton", &Self::SkipAllButton)
        .Method("OnTapScreen", &Self::OnTapScreen)
        .Method("OnPressSkip", &Self::OnPressSkip)
        .Method("ShowTreasure", &Self::ShowTreasure);
}

void TreasureOpeningController::Init(const Ptr<TreasureOpeningConfig>& config)
{
    if (!config || _initialized)
        return;

    _initialized = true;
    _config = config;
    _treasures = config->Treasures;
    // Everything after this dereferences the treasure and its reward without a check, so the empty
    // ones have to go first. If none are left, the reveal goes straight to its end.
    std::erase_if(_treasures, [](const auto& treasure) { return !treasure || !treasure->Treasure(); });
    // Stable, so rewards of equal place keep the order of the configuration.
    if (config->SortTreasures)
        std::ranges::stable_sort(_treasures, {}, PlaceInReveal);

    SkipAllButton->SetActive(MaySkipAll());
    Object()->AddComponent<FXTreasureListener>();
    // The sums must be complete before the first card is shown, because its starting count is
    // found by subtracting them.
    CheckTreasuresReceived();
    StartRoutine(PlayReveal());
}

bool TreasureOpeningController::MaySkipAll() const
{
    const auto isTooGoodToMiss = [](const Ptr<TreasureConfig>& treasure) {
        const IConsumable& reward = *treasure->Treasure();
        return reward.ConsumableType() == Types::Character || RarityOf(reward) >= CM::CARD_LEGENDARY_RARITY;
    };
    const bool inTutorial = FtueManager::Instance()->InTutorial();
    // A single reward leaves nothing to skip, and one hero or legendary card among many is enough
    // to hide the button.
    return !inTutorial && _treasures.Count() > 1 && std::ranges::none_of(_treasures, isTooGoodToMiss);
}

void TreasureOpeningController::CheckTreasuresReceived()
{
    for (const Ptr<TreasureConfig>& treasure : _treasures) {
        const IConsumable& reward = *treasure->Treasure();
        // Both branches name an int inside a map, so the reference changes the stored sum itself.
        // Two rewards of the same ability with 10 and 5 copies add up to 15 under one id.
        int& toCome = RewardDisplay::IsCard(reward) ? CardsToCome(reward) : ItemTally(reward).Received;
        toCome += reward.GetQuantity();
    }
}

int& TreasureOpeningController::CardsToCome(const IConsumable& reward)
{
    // Separate maps keep an ability and a companion with the same id apart. An id seen for the
    // first time starts from 0.
    auto& cards = reward.ConsumableType() == Types::Ability ? _abilitiesReceivedById : _companionsReceivedById;
    return cards[reward.GetID()];
}

TreasureOpeningController::ItemQuantity& TreasureOpeningController::ItemTally(const IConsumable& reward)
{
    const std::string id = reward.GetID();
    // Rewards without an id would all share the empty key, so the name of their type tells them
    // apart.
    return _itemsReceivedById[id.empty() ? TREASURE_CURRENCY_PREFIX + EnumName(reward.ConsumableType()) : id];
}

bool TreasureOpeningController::IsNewCard(const IConsumable& reward)
{
    // The current collection holds the reward already, so only the one from before can tell
    // whether the card is new.
    const auto characters = CharacterManager::Instance();
    if (reward.ConsumableType() == Types::Ability)
        return !characters->GetAbilityFromPreviousCharacterById(reward.GetID());
    return !characters->GetPreviousCompanionById(reward.GetID());
}

Routine TreasureOpeningController::PlayReveal()
{
    for (int index = 0; index < _treasures.Count(); ++index) {
        BringUp(index);
        co_await AwaitCard();
        // Sent when the last card has settled, before the tap that ends the reveal.
        if (index == _treasures.Count() - 1)
            GameEventsManager::Instance()->BroadcastMessage("FTE_GACHA_ON_REVEAL");

        // Drops a tap made while the card was still moving, so that the player gets to see the
        // settled card until tapping again.
        _screenTapped = false;
        co_await Until([this] { return TakeTap(); });
        RevealAnimator->SetTrigger(CM::TRIGGER_REFRESH);
    }

    if (_config->ShowTreasureSummary) {
        ShowTreasureSummary({});
    } else {
        Close();
        Complete();
    }
}

void TreasureOpeningController::BringUp(int index)
{
    TreasureContainer->DestroyChildren();
    for (const Ref<SceneObject>& layout : {AbilityLayout, ItemLayout, TeamXpLayout})
        layout->SetActive(false);
    _currentTreasure = _treasures[index];
    // Lets `ShowTreasure` run once for this reward.
    _isShown = false;
    // Must be set before `ShowTreasure`, whose animation callback clears it. Set later, it could
    // undo a callback that has already come, and `AwaitCard` would not end by itself.
    _waitForFX = true;

    if (_config->OnReveal) {
        const bool isNewAbility = Reward().ConsumableType() == Types::Ability && IsNewCard(Reward());
        // For a new ability the listener gets the marker in place of the index.
        _config->OnReveal(_currentTreasure, isNewAbility ? TreasureOpeningConfig::NewAbility : index);
    }
    // When each reward has its own effect, the card waits for that effect to call `ShowTreasure`.
    // Otherwise only the first card may wait, and the others come up at once.
    if (!_config->PlayFXForEachReward && (index > 0 || _config->AutoPlayFirstReward))
        ShowTreasure();

    PullCountAnimator->SetTrigger(CM::TRIGGER_PLAY);
    // Counts the rewards after this one: of 5, the first shows 4 and the last 0.
    PullCountText->SetText(std::to_string(_treasures.Count() - index - 1));
}

Routine TreasureOpeningController::AwaitCard()
{
    _screenTapped = false;
    for (; _waitForFX; co_await NextFrame()) {
        // The tap is taken before the state is checked, so one that comes before the card starts
        // to play is used up without effect.
        if (TakeTap() && RevealAnimator->IsInState(CM::TRIGGER_PLAY)) {
            SkipReveal();
            co_return;
        }
    }

    _screenTapped = false;
    _revealAnimations = StartRoutine(RevealAnimations());
    co_await Until([this] { return !_waitForAnim || TakeTap(); });
    // If the flag is still set, a tap ended the wait. Otherwise `RevealAnimations` has counted the
    // reward in already, and doing it again would subtract it twice.
    if (_waitForAnim)
        SkipReveal();
}

void TreasureOpeningController::OnPressSkip()
{
    // Ends `PlayReveal` as well, which could otherwise go on to open the summary or complete the
    // opening a second time.
    StopAllRoutines();
    CheckRMAConditions();
    if (!_config->ShowTreasureSummary) {
        Complete();
        Close();
        return;
    }

    // Skipped rewards never reach `CountIn`, which opens the level-up popup in a full reveal, so a
    // gained level is announced here once the summary is handled.
    ShowTreasureSummary([] {
        const std::optional<TeamXp> before = TeamXp::Previous();
        if (before && before->Level < TeamXp::Current().Level)
            LevelUpPopupController::OpenForTeam(TeamXp::Current().Level);
    });
}

void TreasureOpeningController::Complete() const
{
    if (_config->OnComplete)
        _config->OnComplete();
}

void TreasureOpeningController::ShowTreasureSummary(Action onOpen)
{
    // The summary opens asynchronously, and a press in the meantime would ask for another.
    SkipAllButton->SetActive(false);
    WindowsManager::OpenAsync<TreasureSummaryController>(CM::TREASURE_SUMMARY_TEMPLATE, UILayer::POPUP,
        Keep(this, [this, onOpen](Ref<TreasureSummaryController> summary) {
            // The summary is handed the completion callback. It is called from here only if no
            // summary came, so that the caller still learns of the end.
            if (summary)
                summary->Init(_treasures, _config->OnComplete);
            else
                Complete();
            if (IsAlive())
                Close();
            if (onOpen)
                onOpen();
        }));
}

void TreasureOpeningController::CheckRMAConditions() const
{
    // Looks at the whole list, since cards that were not shown have not been through
    // `SetTreasureLocalizedText`, which sets the flag for the others. `RarityOf` is 0 for heroes,
    // so they do not count here.
    const auto isGreatFind = [](const Ptr<TreasureConfig>& treasure) {
        return RarityOf(*treasure->Treasure()) >= CM::CARD_EPIC_RARITY && IsNewCard(*treasure->Treasure());
    };
    if (RateMyAppUtil::Enabled() && std::ranges::any_of(_treasures, isGreatFind))
        RateMyAppUtil::Flag();
}

}  // namespace UI
