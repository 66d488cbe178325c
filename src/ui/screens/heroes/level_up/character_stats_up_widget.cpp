/*
 * Plays the animations of one hero's level-up panel: sliding in, turning over and sliding out.
 * `Init` fills both sides and comes first; each play method then starts a routine that waits for
 * its clip. The completion handed to it runs when the clip ends, and the window uses that to know
 * when to take input again or close. `_inStatsView` records which side is up and decides the clip
 * and the portrait effect.
 */
#include "ui/screens/heroes/level_up/character_stats_up_widget.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"

namespace UI {

void CharacterStatsUpWidget::Describe(base::Type<CharacterStatsUpWidget>& type)
{
    using Self = CharacterStatsUpWidget;
    type.Base<Component>()
        .Field("_CharacterName", &Self::_CharacterName)
        .Field("_CharacterImage", &Self::_CharacterImage)
        .Field("_Row1Color", &Self::_Row1Color)
        .Field("_Row2Color", &Self::_Row2Color)
        .Field("_StatsWidgetController", &Self::_StatsWidgetController)
        .Field("_MightStatWidgetController", &Self::_MightStatWidgetController)
        .Field("_WidgetAnimation", &Self::_WidgetAnimation)
        .Field("_FXController", &Self::_FXController);
}

void CharacterStatsUpWidget::Init(const Config& config)
{
    const auto& [before, after] = config;
    _inStatsView = false;
    // The effect's name has to be set before it is played. An ID of "knight" gives
    // "ec_ui_stats_knight_default".
    _FXController->ECString = Format(CHARACTER_STAT_UP_EC, after->ID);
    _FXController->PlayEC();

    _CharacterName->SetText(after->GetCharacterData()->GetLocalizedName());
    _CharacterImage->SetSprite(UIManager::LoadSprite("UI/CommonIcons/Portraits/icon_levelup_" + after->ID));
    _StatsWidgetController->SetStats(
        after->GetStatData()->GetStatInfoList(), before->Level, after->Level, _Row1Color, _Row2Color);
    _MightStatWidgetController->SetMight(before, after, false);
}

void CharacterStatsUpWidget::PlayIntro(Action onAnimComplete)
{
    StartRoutine(SlideIn(std::move(onAnimComplete)));
}

Routine CharacterStatsUpWidget::SlideIn(Action onAnimComplete)
{
    co_await AnimatorExtension::PlayWithCallback(_WidgetAnimation, CLIP_PLAYER_STATS_INTRO);
    _WidgetAnimation->Play(CLIP_PLAYER_STATS_IDLE);
    // Started as a routine of its own and not awaited, so the completion below doesn't wait for
    // the might to finish counting.
    StartRoutine(_MightStatWidgetController->FlashAndCount());
    if (onAnimComplete)
        onAnimComplete();
}

void CharacterStatsUpWidget::ToggleStatsView(Action onAnimComplete)
{
    _inStatsView = !_inStatsView;
    _WidgetAnimation->Stop();
    if (_inStatsView) {
        // The exchange sets the flag as it reads it, so later turns skip the count. The completion
        // is tested here, before the move below empties it.
        if (!std::exchange(_statsAnimDone, true))
            _StatsWidgetController->PlayStatsAnimation({}, onAnimComplete != nullptr);
        // The portrait's effect stops before the panel starts to turn. On the way back, `TurnOver`
        // restarts it only after the clip has ended.
        _FXController->StopEC();
    }
    StartRoutine(TurnOver(std::move(onAnimComplete)));
}

// Takes the completion by value, because the routine goes on after `ToggleStatsView` has returned.
// The side was flipped before the start, so `_inStatsView` already names the one to show.
Routine CharacterStatsUpWidget::TurnOver(Action onAnimComplete)
{
    co_await AnimatorExtension::PlayWithCallback(
        _WidgetAnimation, _inStatsView ? CLIP_PLAYER_STATS_SHOW : CLIP_PLAYER_STATS_HIDE);
    _WidgetAnimation->Play(CLIP_PLAYER_STATS_IDLE);
    if (!_inStatsView)
        _FXController->PlayEC();
    if (onAnimComplete)
        onAnimComplete();
}

void CharacterStatsUpWidget::PlayOutro(Action onAnimComplete)
{
    AudioManager::PlaySound("ui_panel_woosh");
    StartRoutine(
        AnimatorExtension::PlayWithCallback(_WidgetAnimation, CLIP_PLAYER_STATS_OUTRO, std::move(onAnimComplete)));
}

void CharacterStatsUpWidget::SkipAnimations()
{
    // A routine stopped here never reaches its completion. The caller must do that work itself, as
    // `OnSkipAnimations` does by unblocking input or closing the window.
    StopAllRoutines();
    _WidgetAnimation->Stop();
    _WidgetAnimation->Play(CLIP_PLAYER_STATS_IDLE);
}

// Follows `SkipAnimations`, which may have stopped `SlideIn` before it started the might count, so
// the might widget is set going from here.
void CharacterStatsUpWidget::SkipIntroAnimation()
{
    _MightStatWidgetController->Replay(false);
    _MightStatWidgetController->Animator->SetTrigger(ConstantsManager::CM::TRIGGER_PLAY);
}

}  // namespace UI
