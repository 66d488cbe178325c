/*
 * Runs the login calendar window, which is built around Refresh. Refresh stamps today as seen,
 * reads the user's login counts, builds the cell configs and the bonus, and gathers today's
 * rewards; the first one of a UTC day can leave _showClaimable true, and a later one clears it.
 * Claiming plays the effects, reveals the rewards and refreshes again, while closing plays the
 * same effects and then leaves. When the countdown reaches midnight, the server is asked for the
 * new day and the window is refreshed for it.
 */
#include "ui/screens/campaign/daily_login/daily_login_controller.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/culture_info.h"
#include "client/data/constants/template_paths.h"
#include "client/data/consumables.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/login_rewards_data.h"
#include "client/services/user_service.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/ui/text.h"
#include "platform/storage/preferences.h"
#include "presentation/audio/audio_manager.h"
#include "progression/chests/reward_chest_utility.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/daily_login/login_bonus_rewards_popup_controller.h"

namespace UI {

namespace {

namespace CM = ConstantsManager::CM;
namespace Preferences = platform::Preferences;

base::DateTime DayOf(double seconds)
{
    return base::DateTime::FromUnixSeconds(seconds).Date();
}

/// Older builds stored the time as a float.
double LastSeen(const std::string& key)
{
    // Text that fails to parse gives 0, a day in 1970, so today then counts as unseen.
    const std::string text = Preferences::GetString(key);
    return text.empty() ? Preferences::GetFloat(key) : base::ParseDouble(text).value_or(0);
}

/// True when it had not been seen yet.
bool MarkTodayAsSeen()
{
    const Ref<ClientManager> client = ClientManager::Instance();
    const std::string key = DailyLoginController::USER_PREFS_DAILY_LOGIN_LAST_SEEN_KEY + client->User()->Id;
    const double now = client->GetUTCTime();
    // Worked out before the new stamp is written, or it would compare today with itself. A stamp
    // of 23:59 and a now of 00:01 fall on different days, so two minutes can be enough to count as
    // unseen.
    const bool unseen = !Preferences::HasKey(key) || DayOf(LastSeen(key)) != DayOf(now);
    // Kept as text, because a float near 1.7 billion seconds moves in steps of 128.
    Preferences::SetString(key, base::ToText(now));
    Preferences::Save();
    return unseen;
}

}  // namespace

void DailyLoginController::Describe(base::Type<DailyLoginController>& type)
{
    using Self = DailyLoginController;
    type.Base<WindowController>()
        .Field("TitleText", &Self::TitleText)
        .Field("RewardsScrollView", &Self::RewardsScrollView)
        .Field("TimerWidget", &Self::TimerWidget)
        .OptionalField("ClaimLayer", &Self::ClaimLayer)
        .Field("ClaimButton", &Self::ClaimButton)
        .Field("CloseButton", &Self::CloseButton)
        .Field("LoginBonusItem", &Self::LoginBonusItem)
        .OptionalField("BonusSwapFXController", &Self::BonusSwapFXController)
        .OptionalField("BonusClaimFXController", &Self::BonusClaimFXController)
        .OptionalField("DailyCellClaimFXController", &Self::DailyCellClaimFXController)
        .Field("NoBonusRewardsText", &Self::NoBonusRewardsText)
        .Method("OnClaimReward", &Self::OnClaimReward)
        .Method("OnClose", &Self::Close)
        .Method("OnClickBonusLoginInfo", &Self::OnClickBonusLoginInfo);
}

void DailyLoginController::OnCreated()
{
    WindowController::OnCreated();
    RewardsScrollView->SetDelegate(this);
    AudioManager::PlaySound("ui_chain_drop");
}

void DailyLoginController::OnStarted()
{
    WindowController::OnStarted();
    Refresh();
}

void DailyLoginController::OnEnabled()
{
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::ON_MAIN_MODE_FADE_IN, this, &DailyLoginController::PlayLoginBonusAnimation);
}

void DailyLoginController::OnDisabled()
{
    GameEventsManager::Instance()->UnregisterListener(
        GameEventsConstants::ON_MAIN_MODE_FADE_IN, this, &DailyLoginController::PlayLoginBonusAnimation);
}

void DailyLoginController::OnDestroyed()
{
    // If the window is destroyed while an effect is pending, it must lift the input block itself,
    // since OnEffectEnded may no longer come. The manager can be gone by then, hence the test.
    if (std::exchange(_afterEffect, {}) && WindowsManager::Instance())
        WindowsManager::Instance()->ToggleInputBlock(this, false);
    WindowController::OnDestroyed();
}

void DailyLoginController::Refresh()
{
    ShowTitleAndCountdown();
    // Comes before the calendar and the bonus are built, as both read _showClaimable. Opened twice
    // on the same day, the window shows today as claimable first and as claimed afterwards.
    _showClaimable = MarkTodayAsSeen();
    const Ptr<User> user = ClientManager::Instance()->User();
    _totalLoginDays = user->TotalDailyLogins;
    _currentLoginDay = user->MonthlyLogins;
    if (_currentLoginDay == 0)
        CloseButton->SetState(ButtonState::IDLE);

    if (!Tables()->DailyLoginRewards || Tables()->DailyLoginRewards->Items.IsEmpty())
        return Leave();
    FillCalendar();
    ShowBonus();
    // Must follow FillCalendar, because it looks up today's items in _cellConfigs.
    CollectTodaysRewards();
    // With nothing to reveal, claiming is switched off, which disables the button and lets Close
    // leave without an effect.
    if (_rewards.IsEmpty())
        _showClaimable = false;
    ClaimButton->SetState(_showClaimable ? ButtonState::IDLE : ButtonState::DISABLED);
}

void DailyLoginController::ShowTitleAndCountdown()
{
    const base::DateTime now = ClientManager::Instance()->GetUTCDateTime();
    constexpr auto TitleFormat = "ID_24_DAILYLOGIN_HEADER_FORMAT";
    const Ptr<CultureInfo> culture = ClientManager::GetCultureInfo(TitleFormat);
    TitleText->SetText(
        culture ? Format(Localize(TitleFormat), culture->Format(now, "MMMM")) : Localize("ID_24_DAILYLOGIN_HEADER"));
    // The next UTC midnight: at 15:30 on 14 May the countdown runs to 00:00 on 15 May.
    const base::DateTime midnight = now.Date() + base::TimeSpan::FromDays(1);
    TimerWidget->Init(static_cast<double>(midnight.UnixSeconds()), {this, &DailyLoginController::UpdateRewards}, false);
}

void DailyLoginController::FillCalendar()
{
    _cellConfigs.Clear();
    _currentClaimableCell = nullptr;
    RewardsScrollView->SetDirty();
    std::optional<int> claimableIndex;
    for (const Ptr<DailyLoginRewardsData>& row : Tables()->DailyLoginRewards->Items) {
        const auto items = Consumables::GetRewardConsumables(row->Rewards);
        // Days without items get no cell, so a cell's index can differ from its day minus one.
        if (items.IsEmpty())
            continue;
        // With _currentLoginDay 5, the first visit gives days 1 to 4 as claimed, 5 as claimable
        // and later ones as neither; the next visit gives 1 to 5 as claimed.
        const bool claimable = row->Day == _currentLoginDay && _showClaimable;
        // The count before the Add is the index that this cell gets. With four cells to a line,
        // index 9 later scrolls to 9 - 1 = 8, the start of its line.
        if (claimable)
            claimableIndex = _cellConfigs.Count();
        _cellConfigs.Add({.Day = row->Day,
            .Items = items,
            .SpecialBorder = row->IsMilestoneReward,
            .Claimed = row->Day <= _currentLoginDay && !claimable,
            .Claimable = claimable});
    }
    // To the start of its row, or the list would stop with that row cut off.
    if (claimableIndex)
        RewardsScrollView->ScrollToIndex(*claimableIndex - *claimableIndex % RewardsScrollView->LineCount, false);
}

void DailyLoginController::ShowBonus()
{
    const auto table = Tables()->LoginBonusRewards;
    const auto row = table ? table->GetCurrentBonusReward(_totalLoginDays, !_showClaimable) : nullptr;
    const auto items = row ? Consumables::GetRewardConsumables(row->Rewards) : List<Ptr<IConsumable>>();
    NoBonusRewardsText->SetActive(items.IsEmpty());
    if (items.IsEmpty())
        return LoginBonusItem->Init(std::nullopt, true);

    // The bonus is due on the exact day only: with 10 days required, a total of 10 on the first
    // visit sets ShowClaim, while a total of 9 or a repeat visit does not.
    const LoginBonusCellController::Config bonus{.Item = items[0],
        .CurrentDay = _totalLoginDays,
        .RequiredDays = row->RequiredDays,
        .CurrentReward = true,
        .ShowClaim = row->RequiredDays == _totalLoginDays && _showClaimable};
    LoginBonusItem->Init(bonus, true);
}

// Does not look at _showClaimable, so the list stays filled after today is marked as seen;
// PlayClaimAnimation may refresh before Reveal reads it.
void DailyLoginController::CollectTodaysRewards()
{
    const auto table = Tables()->LoginBonusRewards;
    const auto bonus = table ? table->GetBonusRewardForCount(_totalLoginDays) : nullptr;
    _rewards = bonus ? Consumables::GetRewardConsumables(bonus->Rewards) : List<Ptr<IConsumable>>();
    const auto today = std::ranges::find(_cellConfigs, _currentLoginDay, &DailyLoginCellController::Config::Day);
    if (today != _cellConfigs.end())
        _rewards.AddRange(today->Items);
}

std::string DailyLoginController::GetCellPath(int)
{
    return CM::DAILY_REWARDS_DAY_CELL_TEMPLATE;
}

void DailyLoginController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const auto day = cell->GetComponent<DailyLoginCellController>();
    day->Init(_cellConfigs[index]);
    // The scroll view may hand over a cell that showed another day before. If that was the
    // claimable one, the reference is dropped, so that the claim effect does not land on the wrong
    // day.
    if (_cellConfigs[index].Claimable)
        _currentClaimableCell = day;
    else if (_currentClaimableCell == day)
        _currentClaimableCell = nullptr;
}

void DailyLoginController::OnClaimReward()
{
    PlayClaimAnimation([this] { Reveal(); });
}

void DailyLoginController::Reveal()
{
    const auto config = New<TreasureOpeningConfig>();
    config->Treasures = RewardChestUtility::ConsumableToTreasure(_rewards);
    config->ShowTreasureSummary = false;
    config->AutoPlayFirstReward = true;
    config->SortTreasures = false;
    config->OnComplete = WhileAlive(this, [this] { OnRevealed(); });
    RewardChestUtility::ShowTreasureOpenScreen(config, UILayer::POPUP);
}

void DailyLoginController::OnRevealed()
{
    // Today has been stamped by now, so this draws it as claimed and disables the claim button,
    // unless a new UTC day has begun meanwhile.
    Refresh();
    if (IsBonusClaimable() && BonusSwapFXController)
        BonusSwapFXController->PlayEC();
}

void DailyLoginController::Close()
{
    if (IsClosing())
        return;
    if (_showClaimable)
        PlayClaimAnimation([this] { Leave(); });
    else
        Leave();
}

void DailyLoginController::Leave()
{
    if (_openDailyMessageOnClose)
        WindowsManager::Open(CM::DAILY_MESSAGE_SCREEN, UILayer::POPUP);
    // Calls the base class, since this class's own Close would lead back here.
    WindowController::Close();
}

bool DailyLoginController::IsBonusClaimable() const
{
    return LoginBonusItem && LoginBonusItem->IsClaimable();
}

// Three ways lead to onComplete. With a claimable cell and its effect, that effect is awaited and
// the bonus effect merely runs beside it; failing that, a due bonus awaits its own effect; failing
// both, a Refresh redraws today as claimed and onComplete runs at once.
void DailyLoginController::PlayClaimAnimation(Action onComplete)
{
    const bool hasBonus = IsBonusClaimable();
    if (_currentClaimableCell && DailyCellClaimFXController) {
        if (hasBonus)
            LoginBonusItem->Claim();
        if (hasBonus && BonusClaimFXController)
            BonusClaimFXController->PlayEC();
        const Ref<DailyLoginCellController> cell = std::exchange(_currentClaimableCell, nullptr);
        DailyCellClaimFXController->Object()->SetParent(cell->Object(), KeepPose::Local);
        cell->Claim();
        AwaitEffect(DailyCellClaimFXController, std::move(onComplete));
    } else if (hasBonus && BonusClaimFXController) {
        LoginBonusItem->Claim();
        AwaitEffect(BonusClaimFXController, std::move(onComplete));
    } else {
        Refresh();
        onComplete();
    }
}

void DailyLoginController::AwaitEffect(const Ref<FXUIController>& effect, Action onComplete)
{
    effect->PlayEC();
    // An effect that is not playing has no end to wait for, so the next step runs right away and
    // input is not blocked.
    if (!effect->IsECPlaying())
        return onComplete();
    _afterEffect = std::move(onComplete);
    effect->RegisterCallback({this, &DailyLoginController::OnEffectEnded});
    WindowsManager::Instance()->ToggleInputBlock(this, true);
}

void DailyLoginController::OnEffectEnded()
{
    // Emptied before the call, so a repeated end does nothing and the next step can itself start
    // another effect.
    if (const Action next = std::exchange(_afterEffect, {})) {
        WindowsManager::Instance()->ToggleInputBlock(this, false);
        next();
    }
}

void DailyLoginController::UpdateRewards()
{
    ClientManager::Instance()->UserService()->CheckDailyRewards(
        BusyUntil(this, [this](Ptr<ResponseError> error, Ptr<User>) {
            // The window may be gone when the answer arrives. On an error it closes through the
            // base class, with neither claim effect nor daily message.
            if (!IsAlive())
                return;
            if (error)
                WindowController::Close();
            else
                OnNewDay();
        }));
}

void DailyLoginController::OnNewDay()
{
    // Refresh overwrites the total, so the old one is kept to tell whether a new login was
    // counted.
    const int totalBefore = _totalLoginDays;
    Refresh();
    if (_totalLoginDays != totalBefore)
        PlayLoginBonusAnimation();
    if (_showClaimable && !_rewards.IsEmpty())
        Consumables::UpdateClientWithDrops(_rewards, "placeholder");
}

void DailyLoginController::PlayLoginBonusAnimation()
{
    if (LoginBonusItem && _showClaimable)
        LoginBonusItem->PlayDayUpAnimation();
}

void DailyLoginController::OnClickBonusLoginInfo()
{
    WindowsManager::Open<LoginBonusRewardsPopupController>(CM::DAILY_BONUS_REWARDS_SCREEN_TEMPLATE, UILayer::POPUP)
        ->Init(!_showClaimable);
}

}  // namespace UI
