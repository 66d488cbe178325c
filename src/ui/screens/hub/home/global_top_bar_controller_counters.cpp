/*
 * Writes the player's name, level, energy, currencies and portrait into the top bar. A stats
 * update goes through `RefreshAnimated`, which waits a frame, sets `_animateStats` and
 * `_playingFlyFX` as needed, and calls `Refresh`; without these flags `Refresh` writes the values
 * at once. It clears both at its end, so they hold for one pass. When the energy timer runs out it
 * calls `Refresh`, which sets the timer for the next point.
 */
#include "base/format.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/character_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "ui/battle/rewards/team_xp.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_manager.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/framework/widgets/text/rich_text_extension.h"
#include "ui/screens/hub/home/global_top_bar_controller.h"

namespace UI {

namespace {

// How long `GrowLevel` holds back the level and the bar while icons fly.
constexpr float FlightSeconds = 1;

std::string EnergyText(const EnergyInfo& energy)
{
    return Format("{0}/{1}", energy.EnergyLeft(), energy.MaxEnergy());
}

/// A count that is still running would write over the text.
void ShowAtOnce(const Ref<engine::Text>& label, const std::string& text)
{
    if (!label)
        return;
    RichTextExtension::StopAnimation(label);
    label->SetText(text);
}

}  // namespace

void GlobalTopBarController::OnStatsUpdated()
{
    if (_updateUserStats)
        StartRoutine(RefreshAnimated());
}

Routine GlobalTopBarController::RefreshAnimated()
{
    // Whoever asked the server has its answer by then, and has sent its icons flying.
    co_await NextFrame();
    _animateStats = true;
    if (FXUIManager::Instance()->IsFlyingFXPlaying())
        _playingFlyFX = true;
    Refresh();
}

void GlobalTopBarController::Refresh()
{
    WindowController::Refresh();
    if (CharacterManager::Instance()) {
        ShowPlayer();
        ShowPortrait();
    }
    // Cleared last, since the methods above read them; left set, a refresh by the timer would
    // animate as well.
    _animateStats = false;
    _playingFlyFX = false;
}

void GlobalTopBarController::ShowPlayer()
{
    const Ref<ClientManager> client = ClientManager::Instance();
    if (client->User() && PlayerNameLabel)
        PlayerNameLabel->SetText(client->User()->Nickname);
    if (const Ptr<UserStat> stat = client->UserStat()) {
        ShowLevel(*stat);
        AwaitNextEnergyPoint(*stat);
        ShowCounters(*stat);
    }
}

void GlobalTopBarController::ShowLevel(const UserStat& stat)
{
    const TeamXp team{stat.Level, stat.XP};
    if (team.IsAtCap())
        ShowAtOnce(XPProgressionLabel, team.Label());
    else
        ShowCount(XPProgressionLabel, team.Label());

    // A growth still waiting for the icons would later write an older level over this one.
    _levelGrowth.Stop();
    if (_animateStats && !team.IsAtCap() && TeamLevelLabel && PlayerXPBar) {
        _levelGrowth = StartRoutine(GrowLevel(Format(Localize("ID_GLOBAL_TEAM_LEVEL_NUM"), team.Level), team.Fill()));
        return;
    }
    ShowAtOnce(TeamLevelLabel, std::to_string(team.Level));
    if (PlayerXPBar) {
        PlayerXPBar->StopAllRoutines();
        PlayerXPBar->Set(team.Fill());
    }
}

// Takes the text by value because the routine can outlive the call that built it. It uses the
// label and the bar unchecked, so `ShowLevel` tests both before starting it.
Routine GlobalTopBarController::GrowLevel(std::string text, float ratio)
{
    if (_playingFlyFX)
        co_await Seconds(FlightSeconds);
    // With the bar at 0.8 and the same level text, a ratio of 0.3 empties the bar and grows it to
    // 0.3; a ratio of 0.9 grows it on from 0.8.
    PlayerXPBar->StopAllRoutines();
    // A new level starts from an empty bar.
    if (TeamLevelLabel->GetText() != text || ratio < PlayerXPBar->Fraction()) {
        TeamLevelLabel->SetText(text);
        PlayerXPBar->Set(0);
    }
    PlayerXPBar->Grow(ratio);
}

void GlobalTopBarController::ShowCounters(const UserStat& stat)
{
    ShowCount(EnergyLabel, EnergyText(stat.PVE()));
    ShowCount(PremiumLabel, std::to_string(stat.TotalPremiumCurrency()));
    ShowCount(SoftCurrencyLabel, std::to_string(int{stat.SoftCurrency}));
    ShowCount(PrismCurrencyLabel, std::to_string(int{stat.PrismCurrency}));
    ShowCount(PVPEnergyLabel, EnergyText(stat.PVP()));
}

void GlobalTopBarController::ShowCount(const Ref<engine::Text>& label, const std::string& text) const
{
    if (label && _animateStats)
        RichTextExtension::Animate(label, text, _textAnimTime, _playingFlyFX);
    else
        ShowAtOnce(label, text);
}

// A hidden timer is left alone. The end is a point in time: 90 seconds at a clock of 1000 gives
// 1090. With 0 seconds or fewer no timer is set.
void GlobalTopBarController::AwaitNextEnergyPoint(const UserStat& stat)
{
    if (!_timerWidget || !_timerWidget->Object()->IsActiveInHierarchy())
        return;
    const double seconds = stat.PVE().GetTimeForNextEnergyPoint();
    if (seconds > 0)
        _timerWidget->Init(
            ClientManager::Instance()->GetUTCTime() + seconds, {this, &GlobalTopBarController::Refresh}, false);
}

// `std::exchange` stores the new choice and returns the old one, so the sprite is loaded only when
// the choice changes. With nobody selected the old picture stays.
void GlobalTopBarController::ShowPortrait()
{
    const Ptr<Character> selected = CharacterManager::Instance()->SelectedCharacter();
    if (selected == std::exchange(_selectedCharacter, selected))
        return;
    if (PlayerPortraitImage && selected)
        PlayerPortraitImage->SetSprite(UIManager::LoadSprite(selected->GetCharacterData()->GetIcon()));
}

}  // namespace UI
