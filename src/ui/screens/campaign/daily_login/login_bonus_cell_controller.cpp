/*
 * Draws one login bonus: its reward card, its day count and one of four states. Init stores the
 * config, picks the state through ShowProgress and then rebuilds the card, so the same cell can be
 * given another reward later. PlayDayUpAnimation takes that path twice for the current reward,
 * first with a config set back by one day and then, from the DayUp routine, with the real one.
 * Claim and ToggleInput change the look and the card's input but leave the config alone.
 */
#include "ui/screens/campaign/daily_login/login_bonus_cell_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/model/heroes/ability.h"
#include "client/data/model/heroes/companion.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "progression/chests/treasure_config.h"
#include "ui/battle/cards/ability_card_button.h"
#include "ui/battle/rewards/reward_display.h"
#include "ui/battle/rewards/treasure_summary_widget_controller.h"

namespace UI {

namespace {

/// The card as it was before the reward's duplicates, which the caches hold already once it is due.
Ptr<ICard> CardBefore(const IConsumable& reward)
{
    const Ptr<ICard> card = RewardDisplay::CardOf(reward);
    // With 12 gathered and a reward of 5 this gives 7; with 3 gathered it stops at 0 instead of
    // going negative.
    const int accumulated = std::max(card->Accumulated() - reward.GetQuantity(), 0);
    if (reward.ConsumableType() == Consumables::Types::Ability) {
        const auto copy = Ability::ValueOf(Tables()->Abilities->FindByPK(card->Id()), card->Level());
        copy->Accumulated = accumulated;
        return copy;
    }
    const auto copy = Companion::ValueOf(Tables()->Companions->FindByPK(card->Id()), card->Level());
    copy->Accumulated = accumulated;
    return copy;
}

void ShowCard(const Ref<AbilityCardButton>& button, const IConsumable& reward, bool isCurrent)
{
    button->HidePopupExtras(true);
    button->Init(isCurrent ? CardBefore(reward) : RewardDisplay::CardOf(reward), CardMode::BATTLE);
    button->ShowInventoryCount(reward.GetQuantity());
}

void ShowTreasure(const Ref<TreasureSummaryWidgetController>& widget, const Ptr<IConsumable>& reward)
{
    const auto treasure = New<TreasureConfig>(reward);
    treasure->Count = reward->GetQuantity();
    widget->AmountObject->SetActive(false);
    widget->Init(treasure);
    widget->SetSmallDescriptionText();
    widget->ShowQuantity(true);
    widget->SetInteractable(true);
    widget->PopupHideExtras = true;
}

}  // namespace

void LoginBonusCellController::Describe(base::Type<LoginBonusCellController>& type)
{
    using Self = LoginBonusCellController;
    type.Base<ScrollViewCell>()
        .Field("_LoginBonusHeader", &Self::_LoginBonusHeader)
        .Field("_CardContainer", &Self::_CardContainer)
        .Field("_DaysRequiredText", &Self::_DaysRequiredText)
        .Field("_IconLock", &Self::_IconLock)
        .Field("_ProgressText", &Self::_ProgressText)
        .Field("_ClaimText", &Self::_ClaimText)
        .Field("_ClaimableGlow", &Self::_ClaimableGlow)
        .Field("_CurrentBackground", &Self::_CurrentBackground)
        .Field("_DeltaGroup", &Self::_DeltaGroup)
        .Field("_DeltaText", &Self::_DeltaText)
        .OptionalField("_DayTextAnimator", &Self::_DayTextAnimator);
}

void LoginBonusCellController::Init(const std::optional<Config>& config, bool showDelta)
{
    _showDelta = showDelta;
    _DaysRequiredText->Object()->SetActive(config.has_value());
    if (!config) {
        Claim();
        _LoginBonusHeader->SetText(Localize("ID_24_DAILYLOGIN_LOGINBONUS"));
        return RemoveCard();
    }

    // A day-up that is still waiting would otherwise end by drawing its older config over this
    // one.
    _dayUp.Stop();
    _currentConfig = config;
    _LoginBonusHeader->SetText(Format(Localize("ID_24_DAILYLOGIN_BONUS_HEADER"), config->RequiredDays));
    _DaysRequiredText->SetText(Format(Localize("ID_24_DAILYLOGIN_DAYS_REQUIRED"), config->RequiredDays));
    // Needs _currentConfig to be set already, because IsClaimable reads the field and not the
    // parameter.
    ShowProgress(*config);
    SetupCard();
}

void LoginBonusCellController::ShowProgress(const Config& config)
{
    // With 10 days required and 7 counted, missing is 3. The current reward then shows 3 in the
    // delta text if _showDelta is set and 7/10 if not, while another reward shows as locked. One
    // that is not current and has no days missing shows as claimed.
    const int missing = config.RequiredDays - config.CurrentDay;
    if (IsClaimable())
        ShowState(State::Claimable, _ClaimText, Localize("ID_24_DAILYLOGIN_READYTOCLAIM"));
    else if (config.CurrentReward && _showDelta)
        ShowState(State::InProgress, missing > 0 ? _DeltaText : _ClaimText, std::to_string(missing));
    else if (config.CurrentReward)
        ShowState(State::InProgress, _ClaimText, Format("{0}/{1}", config.CurrentDay, config.RequiredDays));
    else if (missing > 0)
        ShowState(State::Locked, _ProgressText, Format(Localize("ID_24_DAILYLOGIN_DAYS"), config.RequiredDays));
    else
        Claim();
}

void LoginBonusCellController::Claim()
{
    ShowState(State::Claimed, _ClaimText, Localize("ID_24_3_CLAIMED_TEXT"));
}

// Sets all the parts on every call, so nothing of the former state stays visible. Comparing place
// with the fields leaves one text on; the delta text is switched through its group.
void LoginBonusCellController::ShowState(State state, const Ref<engine::Text>& place, const std::string& text)
{
    _ClaimableGlow->SetActive(state == State::Claimable);
    _IconLock->SetActive(state == State::Locked);
    _CurrentBackground->SetActive(state == State::Claimable || state == State::InProgress);
    _ProgressText->Object()->SetActive(place == _ProgressText);
    _ClaimText->Object()->SetActive(place == _ClaimText);
    _DeltaGroup->SetActive(place == _DeltaText);
    place->SetText(text);
}

void LoginBonusCellController::RemoveCard()
{
    if (_cardObject)
        Destroy(_cardObject);
    _cardObject = nullptr;
}

void LoginBonusCellController::SetupCard()
{
    // Comes first, so that a config without an item leaves the container empty rather than showing
    // the previous card.
    RemoveCard();
    const Ptr<IConsumable> reward = _currentConfig->Item;
    if (!reward)
        return;
    _cardObject = RewardDisplay::CreateCard(*reward, _CardContainer);
    if (!_cardObject)
        return;
    if (RewardDisplay::IsCard(*reward))
        ShowCard(_cardObject->GetComponent<AbilityCardButton>(), *reward, _currentConfig->CurrentReward);
    else if (const auto widget = _cardObject->GetComponent<TreasureSummaryWidgetController>())
        ShowTreasure(widget, reward);
}

void LoginBonusCellController::PlayDayUpAnimation()
{
    if (!_currentConfig)
        return;
    // A copy, because Init below replaces _currentConfig with yesterday's.
    const Config today = *_currentConfig;
    if (today.CurrentReward) {
        // A count of 7 is first drawn as 6. ShowClaim is off too, so a reward due today shows as
        // in progress until the day has ticked over.
        Config yesterday = today;
        --yesterday.CurrentDay;
        yesterday.ShowClaim = false;
        Init(yesterday, _showDelta);
    }
    // Started after Init, which stops whatever _dayUp holds.
    _dayUp = StartRoutine(DayUp(today));
}

// The config comes by value, so the coroutine keeps its own copy across the waits.
Routine LoginBonusCellController::DayUp(Config today)
{
    co_await Seconds(1);
    if (_DayTextAnimator) {
        _DayTextAnimator->Play();
        co_await Until([this] { return !_DayTextAnimator->IsPlaying(); });
    }
    // Init stops _dayUp, which is the routine running here, so the handle is let go first.
    _dayUp = {};
    Init(today, _showDelta);
}

void LoginBonusCellController::ToggleInput(bool allowInput)
{
    if (!_cardObject)
        return;
    if (const auto card = _cardObject->GetComponent<AbilityCardButton>())
        card->AllowInput(allowInput);
    else if (const auto widget = _cardObject->GetComponent<TreasureSummaryWidgetController>())
        widget->SetInteractable(allowInput);
}

}  // namespace UI
